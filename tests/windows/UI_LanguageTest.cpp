#include "windows/UI_Language.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "gamesupport/MenuFixture.h"
#include "localisation/LanguageManager.h"
#include "persistence/Deployment.h"
#include "persistence/SaveData.h"
#include "platform/RecordingURLOpener.h"
#include "windows/UIItem_LanBtn.h"
#include "windows/UI_Menu.h"
#include "windows/UI_Rate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::SystemLanguage;
using support::MenuFixture;
using td::Eu_FX;
using td::UI_Language;
using td::UIState;

constexpr float kVeilTap = 20;

// A tap near the screen's corner, on the veil and away from the card.
void TapTheVeil(MenuFixture& menu) {
    menu.Game().PointerDown({kVeilTap, kVeilTap, 0});
    menu.Game().StepFrames(1);
    menu.Game().PointerUp();
    menu.Game().StepFrames(1);
    menu.WaitForInput();
}

// The menu at a stage past the lessons, its settings window opened by its own button.
class SettingsFixture {
public:
    explicit SettingsFixture(std::map<Eu_FX, std::string> saved = {})
        : menu(5, std::move(saved)) {
        menu.Game().Click(menu.Part("body/btns/btn_lan"));
        menu.WaitForInput();
    }

    UI_Language& Window() { return *UI_Language::Instance(); }
    engine::GameObject& Part(const std::string& path) {
        return *Window().GetGameObject().Find(path);
    }
    void Click(const std::string& path) {
        menu.Game().Click(Part(path));
        menu.WaitForInput();
    }
    // The language buttons a player sees, by the names they show, in the order they stand.
    std::vector<std::string> ShownLanguages() {
        std::vector<std::string> names;
        for (const td::UIItem_LanBtn* button : Window().lanBtnList) {
            if (button->GetGameObject().ActiveInHierarchy()) {
                names.push_back(button->txt_lanName->text);
            }
        }
        return names;
    }
    int ConfirmSounds() {
        const auto& plays = menu.Game().Audio().Plays();
        return static_cast<int>(std::ranges::count_if(
            plays, [](const auto& play) { return play.Clip().starts_with("Btn_Positive"); }));
    }

    MenuFixture menu;
};

TEST(UI_Language, TheMenuButtonOpensItWithTheThreeLanguagesInOrder) {
    SettingsFixture settings;
    ASSERT_NE(UI_Language::Instance(), nullptr);
    EXPECT_EQ(settings.Window().UIState, UIState::Showing);
    EXPECT_THAT(settings.ShownLanguages(), testing::ElementsAre("简体中文", "繁體中文", "English"));
    // Opened again, it still shows three: the copies made the first time are used again.
    TapTheVeil(settings.menu);
    EXPECT_EQ(settings.Window().UIState, UIState::Hide);
    settings.menu.Game().Click(settings.menu.Part("body/btns/btn_lan"));
    settings.menu.WaitForInput();
    EXPECT_THAT(settings.ShownLanguages(), testing::ElementsAre("简体中文", "繁體中文", "English"));
}

// The buttons the game cannot serve here are not shown.
TEST(UI_Language, ShowsOnlyTheButtonsThatDoSomething) {
    SettingsFixture settings;
    for (const char* hidden : {"btn_Psl", "btn_Permission", "btn_Share", "btn_deskTop"}) {
        EXPECT_FALSE(settings.Part(std::string("body/btns/") + hidden).ActiveSelf()) << hidden;
    }
    for (const char* shown : {"btn_SFX", "btn_privacy", "btn_rate", "btn_Credit"}) {
        EXPECT_TRUE(settings.Part(std::string("body/btns/") + shown).ActiveSelf()) << shown;
    }
}

// A press on a language turns the open menu and the window itself into it at once.
TEST(UI_Language, ALanguageButtonChangesTheLanguageOfTheOpenWindows) {
    struct Case {
        int button;
        SystemLanguage language;
        const char* menuCaption;
        const char* title;
    };
    const Case cases[] = {
        {2, SystemLanguage::English, "Language", "Settings"},
        {1, SystemLanguage::ChineseTraditional, "語言", "設定"},
        {0, SystemLanguage::ChineseSimplified, "语言", "设置"},
    };
    SettingsFixture settings;
    for (const Case& c : cases) {
        settings.menu.Game().Click(settings.Window().lanBtnList.at(c.button)->GetGameObject());
        EXPECT_EQ(td::LanguageManager::Instance()->CurLanguage(), c.language);
        EXPECT_EQ(
            settings.menu.Part("body/btns/btn_lan/txt_caption").GetComponent<engine::Text>()->text,
            c.menuCaption);
        EXPECT_EQ(settings.Part("body/txt_title").GetComponent<engine::Text>()->text, c.title);
    }
}

// The switch stores the opposite of the sound's state and shows it; only switching it on
// confirms with a sound, as switching it off is heard by the silence.
TEST(UI_Language, TheSoundSwitchFlipsTheSoundAndItsIcon) {
    SettingsFixture settings;
    td::SaveData& save = settings.menu.Game().Save();
    ASSERT_EQ(save.GetInt(Eu_FX::IsSFXEnable), 1);
    const char* on = "body/btns/btn_SFX/img/obj_SFXOn";
    const char* off = "body/btns/btn_SFX/img/obj_SFXOff";
    EXPECT_TRUE(settings.Part(on).ActiveSelf());
    EXPECT_FALSE(settings.Part(off).ActiveSelf());

    const int soundsBefore = settings.ConfirmSounds();
    settings.Click("body/btns/btn_SFX");
    EXPECT_EQ(save.GetInt(Eu_FX::IsSFXEnable), 0);
    EXPECT_FALSE(settings.Part(on).ActiveSelf());
    EXPECT_TRUE(settings.Part(off).ActiveSelf());
    EXPECT_EQ(settings.ConfirmSounds(), soundsBefore);

    settings.Click("body/btns/btn_SFX");
    EXPECT_EQ(save.GetInt(Eu_FX::IsSFXEnable), 1);
    EXPECT_TRUE(settings.Part(on).ActiveSelf());
    EXPECT_FALSE(settings.Part(off).ActiveSelf());
    EXPECT_EQ(settings.ConfirmSounds(), soundsBefore + 1);
}

TEST(UI_Language, OpensWithTheIconOfTheStoredSoundState) {
    SettingsFixture settings({{Eu_FX::IsSFXEnable, "0"}});
    EXPECT_FALSE(settings.Part("body/btns/btn_SFX/img/obj_SFXOn").ActiveSelf());
    EXPECT_TRUE(settings.Part("body/btns/btn_SFX/img/obj_SFXOff").ActiveSelf());
}

TEST(UI_Language, ThePrivacyButtonOpensThePolicy) {
    SettingsFixture settings;
    settings.Click("body/btns/btn_privacy");
    EXPECT_THAT(settings.menu.Game().URLs().Opened(),
                testing::ElementsAre(td::Deployment::Instance()->PrivacyPolicyURL()));
}

// The player may rate the game from here at any time, even after being asked once.
TEST(UI_Language, TheRateButtonOpensTheRatingQuestion) {
    SettingsFixture settings;
    ASSERT_EQ(settings.menu.Game().Save().GetInt(Eu_FX::HaveShowRate), 1);
    settings.Click("body/btns/btn_rate");
    const td::UI_Rate* question = td::UI_Rate::Instance();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->UIState, td::UIState::Showing);
}

// The veil around the card closes the window; the menu under it stays.
TEST(UI_Language, TheVeilClosesIt) {
    SettingsFixture settings;
    TapTheVeil(settings.menu);
    EXPECT_EQ(settings.Window().UIState, UIState::Hide);
    EXPECT_FALSE(settings.Window().GetGameObject().ActiveSelf());
    EXPECT_EQ(td::UI_Menu::Instance()->UIState, UIState::Showing);
}

} // namespace
