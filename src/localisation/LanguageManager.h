#pragma once

#include "engine/Singleton.h"
#include "engine/SystemLanguage.h"
#include "localisation/Eu_TextID.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class Resources;
} // namespace engine

namespace td {

// The game's texts in every language it offers, and the language the player chose. Code asks
// for a text by its row id; windows are authored in Simplified Chinese and translated in place,
// each text matched against the table in the language it is written in now. The choice is kept
// in the save and announced on the bus, so open windows follow it at once.
//
// Made with the boot and filled by Init once the player has agreed to the privacy policy; a
// language chosen before (the command line's) is stored, and Init finds it there.
class LanguageManager final : public engine::Singleton<LanguageManager> {
public:
    using Language = engine::SystemLanguage;

    static constexpr const char* kFile = "CFG/CFG_Language";

    // The languages the player can choose, in the order the settings window offers them.
    static constexpr std::array<Language, 3> VaildLanguage = {
        Language::ChineseSimplified, Language::ChineseTraditional, Language::English};

    // How each language names itself on its button.
    static constexpr std::array<std::pair<Language, std::string_view>, 12> DisPlayLanDict = {{
        {Language::ChineseSimplified, "简体中文"},
        {Language::ChineseTraditional, "繁體中文"},
        {Language::English, "English"},
        {Language::Japanese, "日本語"},
        {Language::Korean, "한국어"},
        {Language::Portuguese, "Português"},
        {Language::Spanish, "Español"},
        {Language::French, "Français"},
        {Language::German, "Deutsch"},
        {Language::Italian, "Italiano"},
        {Language::Polish, "Polski"},
        {Language::Thai, "ภาษาไทย"},
    }};

    static std::string_view DisplayName(Language language);

    explicit LanguageManager(const engine::Resources& resources);

    // Reads the stored choice (Simplified Chinese when there is none the game offers, stored
    // back) and loads the table unless Preload has. Throws engine::DataError when the table
    // cannot load.
    void Init();
    // Loads the table ahead of Init, so that a broken one stops start-up before the player is
    // asked anything; texts are still left alone until Init.
    void Preload() { LoadTable(); }

    Language CurLanguage() const { return curLanguage; }

    // The row's text in the current language; empty for a row the table does not have.
    const std::string& GetString(Eu_TextID textID) const;
    const std::string& GetString(std::string_view key) const;

    // Rewrites every text under `root`, hidden ones too, from language `from` into the current
    // one, each by the first row whose text in `from` is exactly it; a text no row has stays.
    // Returns the language the texts are in afterwards, for the caller to pass back next time.
    Language TranslateAllText(engine::GameObject& root, Language from) const;

    // Stores the choice and tells the bus.
    void ChangeLanguage(Language language);

private:
    static constexpr std::size_t kLanguages = VaildLanguage.size();
    using Texts = std::array<std::string, kLanguages>;

    static std::optional<std::size_t> Column(Language language);
    void ReadStoredLanguage();
    void LoadTable();
    void AddRow(const std::string& id, const Texts& texts);
    const std::string& TextOf(std::size_t row) const;

    const engine::Resources& resources;
    Language curLanguage = Language::ChineseSimplified;
    // The rows in the table's order, found by id and, per language, by the first row with a text.
    std::vector<Texts> languageDict;
    bool tableLoaded = false;
    bool initialised = false;
    std::unordered_map<std::string, std::size_t> rowOfId;
    std::array<std::unordered_map<std::string, std::size_t>, kLanguages> rowOfText;
};

} // namespace td
