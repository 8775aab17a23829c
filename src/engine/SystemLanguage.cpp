/*
 * One constexpr table serves both directions, so a name written by SystemLanguageName is read back
 * by ParseSystemLanguage under the same spelling.
 */
#include "engine/SystemLanguage.h"

#include "engine/EnumNames.h"

namespace engine {

namespace {

using enum SystemLanguage;

// A language added to the enum needs a row here too, with the 12 raised to match.
constexpr EnumNames<SystemLanguage, 12> kLanguageNames({{
    {English, "English"},
    {French, "French"},
    {German, "German"},
    {Italian, "Italian"},
    {Japanese, "Japanese"},
    {Korean, "Korean"},
    {Polish, "Polish"},
    {Portuguese, "Portuguese"},
    {Spanish, "Spanish"},
    {Thai, "Thai"},
    {ChineseSimplified, "ChineseSimplified"},
    {ChineseTraditional, "ChineseTraditional"},
}});

} // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
    return kLanguageNames.NameOf(language);
}

std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name) {
    return kLanguageNames.Parse(name);
}

} // namespace engine
