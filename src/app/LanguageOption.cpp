/*
 * Registers --lang, whose callback turns the code given into a language and stores it in the
 * caller's variable; without the option the variable stays as it was.
 */
#include "app/LanguageOption.h"

#include <map>
#include <string>

namespace td {

void AddLanguageOption(CLI::App& command, std::optional<engine::SystemLanguage>& language) {
    using engine::SystemLanguage;
    // Static because the callback uses it during parsing, after this function has returned.
    static const std::map<std::string, SystemLanguage> kCodes = {
        {"chs", SystemLanguage::ChineseSimplified},
        {"cht", SystemLanguage::ChineseTraditional},
        {"en", SystemLanguage::English},
    };
    command
        .add_option_function<std::string>(
            "--lang", [&language](const std::string& code) { language = kCodes.at(code); },
            "Start in this language: chs (Simplified Chinese, the default of a new save), cht "
            "(Traditional Chinese) or en (English); the choice is stored as the settings window "
            "stores it")
        ->check(CLI::IsMember(kCodes));
}

} // namespace td
