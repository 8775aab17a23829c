#include "localisation/LanguageManager.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "gamesupport/GameFixture.h"
#include "gamesupport/MenuFixture.h"
#include "persistence/SaveData.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using engine::SystemLanguage;
using support::MenuFixture;
using td::Eu_FX;
using td::LanguageManager;

std::string TextAt(MenuFixture& menu, const std::string& path) {
    return menu.Part(path).GetComponent<engine::Text>()->text;
}

constexpr const char* kStage = "body/rect_info/txt_stage";
constexpr const char* kLanguageCaption = "body/btns/btn_lan/txt_caption";

// The game is Chinese first: whatever is stored that the game does not offer gives way to
// Simplified Chinese, which is stored back; an offered language stays, and the menu opens in it.
TEST(LanguageManager, StartsInTheStoredLanguageOrElseSimplifiedChinese) {
    struct Case {
        const char* stored;
        SystemLanguage language;
        const char* storedAfter;
        const char* stage;
    };
    const Case cases[] = {
        {"", SystemLanguage::ChineseSimplified, "ChineseSimplified", "第5关"},
        {"Klingon", SystemLanguage::ChineseSimplified, "ChineseSimplified", "第5关"},
        {"Japanese", SystemLanguage::ChineseSimplified, "ChineseSimplified", "第5关"},
        {"English", SystemLanguage::English, "English", "Stage 5"},
        {"ChineseTraditional", SystemLanguage::ChineseTraditional, "ChineseTraditional", "第5關"},
    };
    for (const Case& c : cases) {
        MenuFixture menu(5, {{Eu_FX::LanguageManager_language, c.stored}});
        EXPECT_EQ(LanguageManager::Instance()->CurLanguage(), c.language) << c.stored;
        EXPECT_EQ(menu.Game().Save().GetString(Eu_FX::LanguageManager_language), c.storedAfter);
        EXPECT_EQ(TextAt(menu, kStage), c.stage) << c.stored;
    }
}

// An open window follows the choice at once: its authored texts by the table, the texts the
// code wrote by the code again; and the next change matches the texts in the language they are
// in now, not in the authored Chinese.
TEST(LanguageManager, ChangingTheLanguageRetranslatesTheOpenMenuAndStoresTheChoice) {
    struct Step {
        SystemLanguage language;
        const char* stored;
        const char* caption;
        const char* stage;
        const char* play;
        const char* failedShow;
    };
    const Step steps[] = {
        {SystemLanguage::English, "English", "Language", "Stage 5", "Start",
         "The video didn't play. Try again later."},
        {SystemLanguage::ChineseTraditional, "ChineseTraditional", "語言", "第5關", "開始",
         "影片播放失敗，請稍後再試"},
        {SystemLanguage::ChineseSimplified, "ChineseSimplified", "语言", "第5关", "开始",
         "视频播放失败，请稍后再试"},
    };
    MenuFixture menu(5);
    LanguageManager& languages = *LanguageManager::Instance();
    for (const Step& step : steps) {
        languages.ChangeLanguage(step.language);
        EXPECT_EQ(menu.Game().Save().GetString(Eu_FX::LanguageManager_language), step.stored);
        EXPECT_EQ(TextAt(menu, kLanguageCaption), step.caption);
        EXPECT_EQ(TextAt(menu, kStage), step.stage);
        EXPECT_EQ(TextAt(menu, "body/rect_info/btn_play/obj_start"), step.play);
        EXPECT_EQ(languages.GetString(td::Eu_TextID::failedShow), step.failedShow);
    }
}

// A table of our own: two rows share their Chinese, one text is in no row.
class SmallTable : public testing::Test {
protected:
    SmallTable() {
        std::filesystem::create_directories(folder.Path() / "CFG");
        std::ofstream(folder.Path() / "CFG/CFG_Language.json") << R"({"dataList": [
            {"id": "first", "chs": "同", "cht": "同一", "en": "First", "hi": ""},
            {"id": "second", "chs": "同", "cht": "同二", "en": "Second", "hi": ""},
            {"id": "other", "chs": "别", "cht": "別", "en": "Other", "hi": ""}
        ]})";
        languages.Init();
    }

    engine::Text& AddText(const std::string& name, const std::string& text, bool active = true) {
        engine::GameObject& object = game.GetEngine().GetScene().CreateObject(name, &root);
        object.SetActive(active);
        engine::Text* widget = object.AddComponent<engine::Text>();
        widget->text = text;
        return *widget;
    }

    support::TempFolder folder;
    support::GameFixture game;
    engine::Resources resources{folder.Path()};
    LanguageManager languages{resources};
    engine::GameObject& root = game.GetEngine().GetScene().CreateObject("root");
};

TEST_F(SmallTable, TheFirstRowWinsAndATextInNoRowStays) {
    engine::Text& shared = AddText("shared", "同");
    engine::Text& hidden = AddText("hidden", "别", false);
    engine::Text& unknown = AddText("unknown", "未知");
    languages.ChangeLanguage(SystemLanguage::English);
    EXPECT_EQ(languages.TranslateAllText(root, SystemLanguage::ChineseSimplified),
              SystemLanguage::English);
    EXPECT_EQ(shared.text, "First");
    EXPECT_EQ(hidden.text, "Other");
    EXPECT_EQ(unknown.text, "未知");

    // From English the texts are matched in the English column.
    languages.ChangeLanguage(SystemLanguage::ChineseTraditional);
    languages.TranslateAllText(root, SystemLanguage::English);
    EXPECT_EQ(shared.text, "同一");
    EXPECT_EQ(hidden.text, "別");
    EXPECT_EQ(languages.GetString("second"), "同二");
    EXPECT_EQ(languages.GetString("none"), "");
}

} // namespace
