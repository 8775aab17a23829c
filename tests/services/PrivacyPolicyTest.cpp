/*
 * Checks the consent dialog from a first start to its reuse through the object pool: what it
 * shows, what its three buttons do, and which start-up steps wait for the player's agreement. The
 * fixture boots a game and finds the dialog by name under the pop-up layer, so one handed back to
 * the pool counts as gone. Results are read from the save, the log, the opened URLs and the
 * GameLoader singleton. Tests that click first step the game for kOpened seconds, so that the
 * panel is open by then.
 */
#include "services/PrivacyPolicy.h"

#include "core/GameObjectPool.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "game/GameLoader.h"
#include "persistence/Deployment.h"
#include "persistence/SaveData.h"
#include "platform/RecordingURLOpener.h"
#include "gamesupport/BattleFixture.h"
#include "gamesupport/GameFixture.h"
#include "ui/UILayer.h"
#include "ui/UI_Resolution.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>

namespace {

using support::GameFixture;
using td::Eu_FX;
using td::GameLoader;
using testing::IsEmpty;

// Long enough for the dialog's panel to have opened, as it has for a player who reads it.
constexpr double kOpened = 0.5;

// The dialog a first start shows on the pop-up layer, and clicks on its parts.
class PrivacyPolicyTest : public testing::Test {
protected:
    // Null when the dialog is not up.
    static engine::GameObject* Dialog() {
        // Looked up afresh on each call, so the answer turns null once the dialog leaves the
        // pop-up layer, even though the object itself may live on in the pool.
        return td::UILayer::Instance()->PopLayer->GetGameObject().Find("PrivacyPolicy");
    }
    void ClickOn(std::string_view part) {
        engine::GameObject* dialog = Dialog();
        // A fatal assertion returns from this helper only; the calling test carries on with its
        // next line and may report further failures.
        ASSERT_NE(dialog, nullptr) << "no dialog to click " << part << " on";
        engine::GameObject* widget = dialog->Find(part);
        ASSERT_NE(widget, nullptr) << part;
        game.Click(*widget);
    }
    static float HintAlpha() {
        // Call this only while the dialog is up, as neither the dialog nor its hint is checked for
        // null.
        return Dialog()->Find("ani_onNo")->GetComponent<engine::CanvasGroup>()->alpha;
    }
    int VersionLines() const {
        int lines = 0;
        for (const std::string& line : game.GetLog().Messages(engine::LogType::Message)) {
            // The bool adds 1 or 0, and only a line that begins with the prefix counts. The tests
            // take such a line as the sign that the start went on past the dialog.
            lines += line.starts_with("MainVer:");
        }
        return lines;
    }
    static bool Passed() { return GameLoader::Instance()->HasPassedPrivacyPolicy(); }

    GameFixture game;
};

TEST_F(PrivacyPolicyTest, AFirstStartShowsTheDialogOverThePopLayerAndStartsNothingElse) {
    game.StepFrames(1);
    engine::GameObject* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->ActiveInHierarchy());
    EXPECT_EQ(dialog->GetTransform().LocalScale(), engine::Vector3::One());
    const auto* rect = dialog->GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    // Anchors at the parent's two opposite corners, with no extra size and no offset, make the
    // dialog cover its parent exactly at any screen size.
    EXPECT_EQ(rect->AnchorMin(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(rect->AnchorMax(), engine::Vector3(1, 1, 0));
    EXPECT_EQ(rect->SizeDelta(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(rect->AnchoredPosition(), engine::Vector3(0, 0, 0));
    EXPECT_FALSE(dialog->Find("ani_onNo")->ActiveSelf()) << "no hint before the player declines";

    // Half a minute without a click shows that waiting alone never counts as consent.
    game.StepSeconds(30);
    EXPECT_FALSE(Passed());
    EXPECT_EQ(td::UI_Resolution::Instance(), nullptr) << "no resolution window";
    EXPECT_EQ(game.Save().GetString(Eu_FX::GUID), "") << "no install identity";
    EXPECT_EQ(VersionLines(), 0);
    EXPECT_THAT(game.GetLog().Faults(), IsEmpty()) << "the template has every part";
}

// The hint fades in and shakes; declining again plays it from the start.
TEST_F(PrivacyPolicyTest, DecliningReplaysTheHintAndKeepsTheDialog) {
    game.StepSeconds(kOpened);
    ClickOn("Image (1)/btn_no");
    ASSERT_TRUE(Dialog()->Find("ani_onNo")->ActiveSelf());
    EXPECT_LT(HintAlpha(), 0.5f) << "fading in";
    game.StepSeconds(1);
    EXPECT_FLOAT_EQ(HintAlpha(), 1);

    // The hint stands at alpha 1 here, so a value under 0.5 after this click can only come from
    // the fade starting over.
    ClickOn("Image (1)/btn_no");
    EXPECT_LT(HintAlpha(), 0.5f) << "played again from the start";
    game.StepSeconds(30);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_TRUE(Dialog()->ActiveInHierarchy());
    EXPECT_FALSE(Passed());
    EXPECT_EQ(game.Save().GetString(Eu_FX::PrivacyPolicy), "");
}

TEST_F(PrivacyPolicyTest, AgreeingStoresTheConsentStartsTheGameOnceAndGivesTheDialogBack) {
    game.StepSeconds(kOpened);
    // Kept before the click, because Dialog() finds nothing once the dialog has left the layer and
    // the later checks need the object itself.
    engine::GameObject* dialog = Dialog();
    ClickOn("Image (1)/btn_yes");
    EXPECT_EQ(game.Save().GetString(Eu_FX::PrivacyPolicy), "1");
    EXPECT_TRUE(Passed());
    EXPECT_EQ(VersionLines(), 1);
    ASSERT_NE(td::UI_Resolution::Instance(), nullptr);
    EXPECT_EQ(td::UI_Resolution::Instance()->UIState, td::UIState::Showing);

    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_FALSE(dialog->ActiveSelf());
    EXPECT_EQ(dialog->Parent(), &td::GameObjectPool::Instance()->GetGameObject());
    game.StepSeconds(1);
    // Getting the same pointer back proves reuse. The second of waiting before it gives a late
    // destroy or a repeated start time to show.
    EXPECT_EQ(td::GameObjectPool::Instance()->GetObject(td::Eu_ResName::PrivacyPolicy), dialog)
        << "kept by the pool, not destroyed";
    EXPECT_EQ(VersionLines(), 1);
}

TEST(PrivacyPolicy, AStartWithTheConsentStoredGoesStraightOn) {
    // The consent has to be in the save before the boot, so this test builds its own game; the
    // fixture class's member is already booted without it when a test body begins.
    GameFixture game({.savedBeforeBoot = {{Eu_FX::PrivacyPolicy, "1"}}});
    game.StepFrames(1);
    EXPECT_EQ(td::UILayer::Instance()->PopLayer->GetGameObject().Find("PrivacyPolicy"), nullptr);
    EXPECT_TRUE(GameLoader::Instance()->HasPassedPrivacyPolicy());
}

TEST_F(PrivacyPolicyTest, TheLinkOpensThePolicyDocumentAndKeepsTheDialog) {
    game.StepSeconds(kOpened);
    ClickOn("Image (1)/btn_url");
    const std::string& policy = td::Deployment::Instance()->PrivacyPolicyURL();
    EXPECT_THAT(game.URLs().Opened(), testing::ElementsAre(policy));
    // Only the scheme and the tail are fixed, which leaves the folder in between free to differ
    // from one machine to another.
    EXPECT_THAT(policy, testing::StartsWith("file:///"));
    EXPECT_THAT(policy, testing::EndsWith("/Docs/privacy-policy.html"));
    EXPECT_NE(Dialog(), nullptr);
    EXPECT_FALSE(Passed());
}

// The pool hands the same dialog out again; its buttons answer each click once, and a pass
// that has run is gone.
TEST(PrivacyPolicy, ADialogShownAgainAnswersEachClickOnce) {
    // Past the start-up screens, so that nothing but the dialog takes the clicks.
    support::BattleFixture battle;
    GameFixture& game = battle.Game();
    td::GameObjectPool& pool = *td::GameObjectPool::Instance();
    // Taken straight from the pool instead of through the start-up, so that the test can pass its
    // own callback to Show and count its runs.
    engine::GameObject* dialog = pool.GetObject(td::Eu_ResName::PrivacyPolicy);
    ASSERT_NE(dialog, nullptr);
    int firstPasses = 0;
    int laterPasses = 0;
    dialog->GetComponent<td::PrivacyPolicy>()->Show([&firstPasses] { ++firstPasses; });
    game.StepSeconds(kOpened);
    game.Click(*dialog->Find("Image (1)/btn_yes"));
    EXPECT_EQ(firstPasses, 1);

    game.StepSeconds(1);
    // It must be the same object, since a fresh one could not carry click handlers left over from
    // the first Show.
    ASSERT_EQ(pool.GetObject(td::Eu_ResName::PrivacyPolicy), dialog);
    dialog->GetComponent<td::PrivacyPolicy>()->Show([&laterPasses] { ++laterPasses; });
    EXPECT_FALSE(dialog->Find("ani_onNo")->ActiveSelf()) << "hidden again";
    game.StepSeconds(kOpened);
    game.Click(*dialog->Find("Image (1)/btn_url"));
    // Were the handlers added again on each Show, this one click would open the document twice and
    // the size would be 2.
    EXPECT_EQ(game.URLs().Opened().size(), 1u);
    game.Click(*dialog->Find("Image (1)/btn_yes"));
    // A first callback still attached would bring this count to 2 on the second agreement.
    EXPECT_EQ(firstPasses, 1);
    EXPECT_EQ(laterPasses, 1);
}

} // namespace
