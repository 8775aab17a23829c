#include "windows/UI_TipsSupportSkill.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "gamesupport/HudFixture.h"
#include "persistence/SaveData.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using support::HudFixture;
using td::Eu_SkillName;
using td::UI_TipsSupportSkill;

constexpr int kNormalLevel = 30;
// Past the opening animation, when the window lets input through again.
constexpr double kOpened = 0.5;
// Past the closing animation, when the window is hidden.
constexpr double kClosed = 0.5;

// The tips over the running battle, opened as a tutorial stage opens them and left to finish
// opening.
UI_TipsSupportSkill& OpenTips(HudFixture& stage, Eu_SkillName skill) {
    UI_TipsSupportSkill* window = UI_TipsSupportSkill::Show();
    // Thrown rather than expected: every caller goes on to use the window.
    if (!window) throw std::runtime_error("the tips window cannot be made from its template");
    window->ShowTips(skill);
    stage.Battle().StepSeconds(kOpened);
    return *window;
}

// A tap on the veil near the screen's bottom left corner, far from the card.
void TapTheVeil(HudFixture& stage, const UI_TipsSupportSkill& window) {
    stage.Game().ClickNearCorner(window.btn_blackMask->GetGameObject());
}

// Each showing names the skill's own icon and writes the cool-down a normal stage has now,
// from the template's text each time: a player who has since bought the faster gems reads the
// shorter wait, not the sentence of the first showing.
TEST(UI_TipsSupportSkill, ItShowsTheSkillsIconAndTheCoolDownOfANormalStage) {
    struct Case {
        Eu_SkillName skill;
        bool fastGems;
        const char* icon;
        const char* seconds;
    };
    const Case cases[] = {
        {Eu_SkillName::SlowDown, false, "skill9", "每7.5秒"},
        {Eu_SkillName::ArcaneWall, true, "skill10", "每4.5秒"},
    };
    HudFixture stage(kNormalLevel);
    stage.Battle().StepSeconds(1);
    for (const Case& c : cases) {
        td::SaveData::Instance()->SetInt(td::Eu_FX::FastGem_VaildLevel, c.fastGems ? 1 : 0);
        UI_TipsSupportSkill& window = OpenTips(stage, c.skill);
        EXPECT_EQ(window.img_skillIcon->SpriteName(), c.icon);
        const std::string& text = window.txt_content->text;
        EXPECT_NE(text.find(c.seconds), std::string::npos) << text;
        EXPECT_EQ(text.find('{'), std::string::npos) << text;
        window.Close();
    }
}

// Both the yes button and the veil around the card close the window through its closing
// animation: it is on its way out at once, and hidden once the animation has played.
TEST(UI_TipsSupportSkill, TheYesButtonAndTheVeilBothCloseIt) {
    struct Case {
        const char* what;
        void (*tap)(HudFixture&, const UI_TipsSupportSkill&);
    };
    const Case cases[] = {
        {"yes",
         [](HudFixture& stage, const UI_TipsSupportSkill& window) {
             stage.Game().Click(window.btn_yes->GetGameObject());
         }},
        {"veil", TapTheVeil},
    };
    for (const Case& c : cases) {
        HudFixture stage(kNormalLevel);
        stage.Battle().StepSeconds(1);
        UI_TipsSupportSkill& window = OpenTips(stage, Eu_SkillName::SlowDown);
        ASSERT_EQ(window.UIState, td::UIState::Showing) << c.what;
        c.tap(stage, window);
        EXPECT_EQ(window.UIState, td::UIState::Hiding) << c.what;
        EXPECT_TRUE(window.GetGameObject().ActiveSelf())
            << c.what << ": closed without its animation";
        stage.Battle().StepSeconds(kClosed);
        EXPECT_EQ(window.UIState, td::UIState::Hide) << c.what;
        EXPECT_FALSE(window.GetGameObject().ActiveSelf()) << c.what;
    }
}

// A caller that chains on the close is called once, when the window is hidden; one that took
// its registration back is not called, and leaves the others' in place.
TEST(UI_TipsSupportSkill, ACloseCallbackRunsOnceUnlessItWasTakenBack) {
    HudFixture stage(kNormalLevel);
    stage.Battle().StepSeconds(1);
    int kept = 0;
    int takenBack = 0;
    const int keeper = 0;
    const int quitter = 0;
    UI_TipsSupportSkill& window = OpenTips(stage, Eu_SkillName::ArcaneWall);
    window.RegisterCloseCallback([&kept] { ++kept; }, &keeper);
    window.RegisterCloseCallback([&takenBack] { ++takenBack; }, &quitter);
    window.UnRegisterCloseCallback(&quitter);

    stage.Game().Click(window.btn_yes->GetGameObject());
    EXPECT_EQ(kept, 0) << "called before the closing animation has played";
    stage.Battle().StepSeconds(kClosed);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(takenBack, 0);

    OpenTips(stage, Eu_SkillName::ArcaneWall);
    stage.Game().Click(window.btn_yes->GetGameObject());
    stage.Battle().StepSeconds(kClosed);
    EXPECT_EQ(kept, 1) << "a callback is for one close only";
}

} // namespace
