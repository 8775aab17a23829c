#include "localisation/LanguageManager.h"

#include "engine/Resources.h"
#include "localisation/Eu_TextID.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

std::filesystem::path DataFolder() {
    return engine::Resources::LocateDataFolder(std::nullopt);
}

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

const nlohmann::json& Rows() {
    static const nlohmann::json table =
        ReadJson(DataFolder() / (std::string(td::LanguageManager::kFile) + ".json"));
    return table.at("dataList");
}

std::set<std::string> Column(const char* language) {
    std::set<std::string> texts;
    for (const nlohmann::json& row : Rows()) texts.insert(row.at(language).get<std::string>());
    return texts;
}

std::set<std::string> Ids() {
    std::set<std::string> ids;
    for (const nlohmann::json& row : Rows()) ids.insert(row.at("id").get<std::string>());
    return ids;
}

// Every text a window template shows, with the file and the object it sits on.
void CollectTexts(const nlohmann::json& object, const std::string& where,
                  std::map<std::string, std::string>& texts) {
    const std::string here = where + "/" + object.value("name", "");
    for (const nlohmann::json& component : object.value("components", nlohmann::json::array())) {
        if (component.value("type", "") == "Text") texts[here] = component.value("text", "");
    }
    for (const nlohmann::json& child : object.value("children", nlohmann::json::array())) {
        CollectTexts(child, here, texts);
    }
}

// The "{0}"-like places a text is formatted with, in order of their numbers.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex place(R"(\{\d*\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), place);
         it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

// A row without a language would show an empty text to the players of that language, and a
// repeated id would hide its second row from every GetString.
TEST(CFG_Language, EveryRowHasAllThreeLanguagesAndItsOwnId) {
    std::set<std::string> seen;
    for (const nlohmann::json& row : Rows()) {
        const std::string id = row.at("id");
        EXPECT_TRUE(seen.insert(id).second) << "repeated id " << id;
        for (const char* language : {"chs", "cht", "en"}) {
            EXPECT_FALSE(row.at(language).get<std::string>().empty()) << id << " " << language;
        }
    }
}

// The code formats these texts with its numbers: a translation that loses a place, or adds one,
// would drop the number or stop the formatting.
TEST(CFG_Language, EveryLanguageFormatsWithTheSamePlaces) {
    for (const nlohmann::json& row : Rows()) {
        const std::set<std::string> places = Placeholders(row.at("chs"));
        for (const char* language : {"cht", "en"}) {
            EXPECT_EQ(Placeholders(row.at(language)), places) << row.at("id") << " " << language;
        }
    }
}

// The ids the code asks for: every text id by its member's name, the rate dialog's three and
// the enemy table's descriptions.
TEST(CFG_Language, HasEveryRowTheCodeAsksFor) {
    const std::set<std::string> ids = Ids();
    for (int i = 0; i < td::kTextIDCount; ++i) {
        const std::string name(td::TextIDName(static_cast<td::Eu_TextID>(i)));
        EXPECT_TRUE(ids.contains(name)) << name;
    }
    for (const char* id : {"rate", "rateJump", "rateThank"}) EXPECT_TRUE(ids.contains(id)) << id;
    const nlohmann::json enemies = ReadJson(DataFolder() / "CFG/CFG_Enemy.json");
    for (const nlohmann::json& enemy : enemies.at("dataList")) {
        EXPECT_TRUE(ids.contains(enemy.at("ui_des"))) << enemy.at("ui_des");
    }
}

// Windows are translated by matching their authored texts in the Simplified Chinese column: a
// text missing there would stay Chinese in every language.
TEST(CFG_Language, EveryAuthoredWindowTextIsInTheTable) {
    // Texts that are no words: numbers, level marks and formats the code fills before showing.
    const std::set<std::string> noWords = {
        "", "500", "+0", "×2", "<size=25>Lv</size>1", "Lv{0}:",
    };
    const std::set<std::string> chinese = Column("chs");
    std::set<std::string> windows;
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder() / "Modul")) {
        if (entry.path().extension() != ".json") continue;
        std::map<std::string, std::string> texts;
        CollectTexts(ReadJson(entry.path()), entry.path().stem().string(), texts);
        if (!texts.empty()) windows.insert(entry.path().stem().string());
        for (const auto& [where, text] : texts) {
            if (noWords.contains(text)) continue;
            EXPECT_TRUE(chinese.contains(text)) << where << ": " << text;
        }
    }
    // The folder was read at all.
    EXPECT_THAT(windows, testing::IsSupersetOf({"PrivacyPolicy", "UI_Menu", "UI_StageWin"}));
}

} // namespace
