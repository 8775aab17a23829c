#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The languages a device can say it speaks, numbered as the platforms number them, so that a
// stored or reported language reads the same everywhere. Only the members some part of the game
// names are listed.
enum class SystemLanguage {
    English = 10,
    French = 14,
    German = 15,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Polish = 27,
    Portuguese = 28,
    Spanish = 34,
    Thai = 36,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
};

// The member's name, which is how a language is stored and reported.
std::string_view SystemLanguageName(SystemLanguage language);
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name);

} // namespace engine
