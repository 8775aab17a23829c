#include "windows/UI_AutoShoot.h"

#include "balance/ConfigManager.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "gamesupport/MenuFixture.h"
#include "persistence/SaveData.h"
#include "services/ADManager.h"
#include "windows/UI_Menu.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using support::MenuFixture;
using td::Eu_ADResult;
using td::Eu_FX;
using td::UI_AutoShoot;

// Past the offer's level; the buff and its count as the test gives them.
constexpr int kLevel = 30;
constexpr const char* kArrowParent = "btns/bg (1)/bow/Image/ani_crossBow1/pos";

std::map<Eu_FX, std::string> Offer(std::map<Eu_FX, std::string> saved) {
    saved.try_emplace(Eu_FX::FreeAD_AutoShoot, "0");
    saved.try_emplace(Eu_FX::AutoShootEnableTimes, "0");
    saved.try_emplace(Eu_FX::BuffAutoShootTime, "0");
    return saved;
}

int Stored(Eu_FX key) {
    return td::SaveData::Instance()->GetInt(key);
}

int Forever() {
    return td::ConfigManager::Instance()->AutoShoot_ForverUnlockTimes();
}

bool IsShowing() {
    const UI_AutoShoot* window = UI_AutoShoot::Instance();
    return window && window->UIState == td::UIState::Showing;
}

// The player presses the menu's automatic-shooting button; the window finishes opening.
UI_AutoShoot* Open(MenuFixture& menu) {
    menu.Game().Click(menu.Part("body/btns/btn_moreArrow"));
    menu.WaitForInput();
    return IsShowing() ? UI_AutoShoot::Instance() : nullptr;
}

std::string Text(int taken) {
    return fmt::format("看一段视频，接下来10关弓弩自动射击\n看满次数后永久自动射击({0}/{1})", taken,
                       Forever());
}

// Where the arrows in flight sit, each once, rounded to a tenth: (height, angle).
std::vector<std::pair<float, float>> ArrowPlaces(const UI_AutoShoot& window, std::size_t& flying) {
    std::vector<std::pair<float, float>> places;
    flying = 0;
    const engine::GameObject& parent = *window.GetGameObject().Find(kArrowParent);
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        const engine::GameObject* arrow = parent.Child(i);
        if (!arrow->ActiveSelf()) continue;
        ++flying;
        const engine::Transform& at = arrow->GetTransform();
        const std::pair<float, float> place{std::round(at.LocalPosition().y * 10) / 10,
                                            std::round(at.LocalEulerZ() * 10) / 10};
        if (std::ranges::find(places, place) == places.end()) places.push_back(place);
    }
    std::ranges::sort(places);
    return places;
}

// The little crossbow shoots the volley the player has now, spread as the tower spreads it and
// drawn half as large again; the arrows fly off and are used again, so the preview never piles
// them up.
TEST(UI_AutoShoot, ThePreviewShootsTheCurrentVolleyOverAndOver) {
    struct Case {
        const char* atkLv;
        std::vector<std::pair<float, float>> places;
    };
    const Case cases[] = {
        {"1", {{0, 0}}},
        {"16", {{-18, -1}, {0, 0}, {18, 1}}},
        {"32", {{-37.5f, -1.7f}, {-18.8f, -0.9f}, {0, 0}, {18.8f, 0.9f}, {37.5f, 1.7f}}},
    };
    for (const Case& c : cases) {
        MenuFixture menu(kLevel, Offer({{Eu_FX::AtkLv, c.atkLv}}));
        const UI_AutoShoot* window = Open(menu);
        ASSERT_NE(window, nullptr);
        std::size_t flying = 0;
        std::size_t most = 0;
        for (int frame = 0; frame < 300; ++frame) {
            menu.Game().StepFrames(1);
            const auto places = ArrowPlaces(*window, flying);
            if (flying > 0) {
                EXPECT_EQ(places, c.places) << "attack level " << c.atkLv;
            }
            most = std::max(most, flying);
        }
        EXPECT_GE(most, c.places.size()) << "attack level " << c.atkLv;
        EXPECT_LE(most, 2 * c.places.size()) << "attack level " << c.atkLv;
        EXPECT_LE(window->GetGameObject().Find(kArrowParent)->ChildCount(), 2 * c.places.size() + 1)
            << "the arrows are used again";
    }
}

// A free use grants the buff without a video and is used up; the window stays open with the count
// moved on, and the next yes asks for a video.
TEST(UI_AutoShoot, AFreeUseGrantsTheBuffOnceAndTheWindowStaysOpen) {
    MenuFixture menu(kLevel, Offer({{Eu_FX::FreeAD_AutoShoot, "1"}}));
    UI_AutoShoot* window = Open(menu);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->txt_level->text, Text(0));
    EXPECT_TRUE(window->obj_freeAD->ActiveSelf());

    menu.Game().Click(window->btn_yes->GetGameObject());
    EXPECT_FALSE(td::ADManager::Instance()->IsADPlaying()) << "no video for a free use";
    EXPECT_EQ(Stored(Eu_FX::BuffAutoShootTime), td::ConfigManager::AutoShoot_OnceUnlockLastLevel);
    EXPECT_EQ(Stored(Eu_FX::AutoShootEnableTimes), 1);
    EXPECT_EQ(Stored(Eu_FX::FreeAD_AutoShoot), 0);
    EXPECT_TRUE(IsShowing());
    EXPECT_EQ(window->txt_level->text, Text(1));
    EXPECT_FALSE(window->obj_freeAD->ActiveSelf());
    const auto& counter =
        *menu.Part("body/btns/btn_moreArrow/txt_moreArrow").GetComponent<engine::Text>();
    EXPECT_EQ(counter.text, "10");

    menu.WaitForInput();
    menu.Game().Click(window->btn_yes->GetGameObject());
    EXPECT_TRUE(td::ADManager::Instance()->IsADPlaying());
    EXPECT_EQ(Stored(Eu_FX::AutoShootEnableTimes), 1) << "nothing before the video's success";
    window->OnADResult(Eu_ADResult::Failed);
    EXPECT_EQ(Stored(Eu_FX::AutoShootEnableTimes), 1);
    window->OnADResult(Eu_ADResult::Sucess);
    EXPECT_EQ(Stored(Eu_FX::AutoShootEnableTimes), 2);
    EXPECT_EQ(Stored(Eu_FX::BuffAutoShootTime),
              2 * td::ConfigManager::AutoShoot_OnceUnlockLastLevel);
}

// The take that reaches "forever" closes the window; the menu's counter says so and its button
// no longer opens the offer.
TEST(UI_AutoShoot, TheTakeThatMakesItForeverClosesTheWindow) {
    MenuFixture menu(kLevel, Offer({}));
    // The limit depends on the test group, which the game draws.
    menu.Game().Save().SetInt(Eu_FX::AutoShootEnableTimes, Forever() - 1);
    UI_AutoShoot* window = Open(menu);
    ASSERT_NE(window, nullptr);
    window->OnADResult(Eu_ADResult::Sucess);
    EXPECT_FALSE(IsShowing());
    EXPECT_EQ(Stored(Eu_FX::AutoShootEnableTimes), Forever());
    EXPECT_EQ(menu.Part("body/btns/btn_moreArrow/txt_moreArrow").GetComponent<engine::Text>()->text,
              "永久");

    menu.WaitForInput();
    EXPECT_EQ(Open(menu), nullptr);
}

// No and the veil close the window and give the finger back; nothing is granted.
TEST(UI_AutoShoot, NoAndTheVeilCloseItAndGiveTheFingerBack) {
    for (const bool onVeil : {false, true}) {
        MenuFixture menu(kLevel, Offer({}));
        menu.Game().StepSeconds(td::UI_Menu::kFingerStartDelay +
                                td::UI_Menu::kLongestFingerInterval);
        const engine::GameObject& hand = menu.Part("body/tran_techFinger/img");
        ASSERT_TRUE(hand.ActiveInHierarchy());
        UI_AutoShoot* window = Open(menu);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(hand.ActiveInHierarchy()) << "the window covers the finger";
        if (onVeil) {
            menu.Game().ClickNearCorner(window->btn_blackMask->GetGameObject());
        } else {
            menu.Game().Click(window->btn_no->GetGameObject());
        }
        EXPECT_FALSE(IsShowing()) << onVeil;
        EXPECT_TRUE(hand.ActiveInHierarchy()) << onVeil;
        EXPECT_EQ(Stored(Eu_FX::AutoShootEnableTimes), 0);
    }
}

} // namespace
