#include "localisation/LanguageManager.h"

#include "core/EventManager.h"
#include "engine/GameObject.h"
#include "engine/JsonFieldReader.h"
#include "engine/TableFile.h"
#include "engine/Text.h"
#include "persistence/SaveData.h"

#include <algorithm>

namespace td {

namespace {

const std::string kFileName = std::string(LanguageManager::kFile) + ".json";
const std::string kNoText;

} // namespace

std::string_view LanguageManager::DisplayName(Language language) {
    const auto found =
        std::ranges::find(DisPlayLanDict, language, &std::pair<Language, std::string_view>::first);
    return found == DisPlayLanDict.end() ? std::string_view() : found->second;
}

LanguageManager::LanguageManager(const engine::Resources& gameResources)
    : resources(gameResources) {}

std::optional<std::size_t> LanguageManager::Column(Language language) {
    const auto found = std::ranges::find(VaildLanguage, language);
    if (found == VaildLanguage.end()) return std::nullopt;
    return static_cast<std::size_t>(found - VaildLanguage.begin());
}

void LanguageManager::Init() {
    ReadStoredLanguage();
    if (!tableLoaded) LoadTable();
    initialised = true;
}

// The game is Chinese first: a new player starts in Simplified Chinese whatever the device
// speaks. A stored language the game does not offer has no texts, so it is replaced too.
void LanguageManager::ReadStoredLanguage() {
    SaveData& save = *SaveData::Instance();
    const std::optional<Language> stored =
        engine::ParseSystemLanguage(save.GetString(Eu_FX::LanguageManager_language));
    if (stored && Column(*stored)) {
        curLanguage = *stored;
        return;
    }
    curLanguage = Language::ChineseSimplified;
    save.SetString(Eu_FX::LanguageManager_language,
                   std::string(engine::SystemLanguageName(curLanguage)));
}

void LanguageManager::LoadTable() {
    languageDict.clear();
    rowOfId.clear();
    for (auto& texts : rowOfText) texts.clear();
    engine::TableFile::ForEachRow(
        resources, kFile, "dataList",
        [this](const nlohmann::json& row, const nlohmann::json::json_pointer& where) {
            engine::JsonFieldReader fields(row, kFileName, where);
            fields.Require({"id", "chs", "cht", "en"});
            std::string id;
            Texts texts;
            std::string unread;
            fields("id", id)("chs", texts[0])("cht", texts[1])("en", texts[2])("hi", unread);
            fields.RejectUnknown({});
            AddRow(id, texts);
        });
    tableLoaded = true;
}

// A repeated id keeps its first row: the ids are unique in a well-made table, and the first
// row is the one a reader of the file finds.
void LanguageManager::AddRow(const std::string& id, const Texts& texts) {
    if (!rowOfId.emplace(id, languageDict.size()).second) return;
    for (std::size_t column = 0; column < kLanguages; ++column) {
        rowOfText[column].emplace(texts[column], languageDict.size());
    }
    languageDict.push_back(texts);
}

const std::string& LanguageManager::GetString(Eu_TextID textID) const {
    return GetString(TextIDName(textID));
}

const std::string& LanguageManager::GetString(std::string_view key) const {
    const auto row = rowOfId.find(std::string(key));
    return row == rowOfId.end() ? kNoText : TextOf(row->second);
}

const std::string& LanguageManager::TextOf(std::size_t row) const {
    const std::optional<std::size_t> column = Column(curLanguage);
    return column ? languageDict[row][*column] : kNoText;
}

LanguageManager::Language LanguageManager::TranslateAllText(engine::GameObject& root,
                                                            Language from) const {
    // Before Init there is no table: the texts stay as they are, and in the language they were.
    if (from == curLanguage || !initialised || languageDict.empty()) return from;
    const std::optional<std::size_t> fromColumn = Column(from);
    if (!fromColumn) return curLanguage;
    const auto& rows = rowOfText[*fromColumn];
    for (engine::Text* text : root.GetComponentsInChildren<engine::Text>(true)) {
        if (text->text.empty()) continue;
        const auto row = rows.find(text->text);
        if (row != rows.end()) text->text = TextOf(row->second);
    }
    return curLanguage;
}

void LanguageManager::ChangeLanguage(Language language) {
    curLanguage = language;
    SaveData::Instance()->SetString(Eu_FX::LanguageManager_language,
                                    std::string(engine::SystemLanguageName(language)));
    EventManager<>::Instance()->Fire(Eu_Event::OnLanguageChange);
}

} // namespace td
