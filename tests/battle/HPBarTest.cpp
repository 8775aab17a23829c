/*
 * Follows an enemy's health bar from Take, through SetTarget and the frames in which it drains and
 * floats, to its return to the object pool. The bar's parent shows where it is: the interface's
 * bar layer while in use, the pool's own object once it is back. Following the enemy and noticing
 * its loss are checked after stepping frames, so a test has to step before it looks.
 */
#include "battle/HPBar.h"

#include "core/GameObjectPool.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "gamesupport/GameFixture.h"
#include "support/ExpectNear.h"
#include "ui/UILayer.h"

#include <gtest/gtest.h>

namespace {

using support::GameFixture;

TEST(HPBar, EachBarTakenIsANewOneOnTheInterfacesBarLayer) {
    GameFixture game;
    td::HPBar* first = td::HPBar::Take();
    td::HPBar* second = td::HPBar::Take();
    ASSERT_NE(first, nullptr);
    // The first bar is still in use when the second is taken, so sharing one object would make two
    // enemies write to the same bar.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetGameObject().Parent(),
              &td::UILayer::Instance()->HPBarLayer->GetGameObject());
    EXPECT_EQ(first->GetGameObject().GetComponent<engine::RectTransform>()->AnchoredPosition(),
              engine::Vector3(0, 0, 0));
}

TEST(HPBar, TheLostPartDrainsBehindTheFrontAtAFixedSpeed) {
    GameFixture game;
    engine::GameObject& enemy = game.GetEngine().GetScene().CreateObject("enemy03");
    td::HPBar& bar = *td::HPBar::Take();
    bar.SetTarget(&enemy);
    bar.SetValue(0.6f);
    EXPECT_FLOAT_EQ(bar.FrontFill(), 0.6f);
    // SetValue moves the front at once and leaves the back where it was, which is what makes the
    // lost part visible.
    EXPECT_FLOAT_EQ(bar.BackFill(), 1);
    game.StepSeconds(0.5);
    // From 1 to 0.8 in half a second is 0.4 a second. One more second at that speed would reach
    // 0.4, so the next check shows the drain stopping at the front's 0.6.
    EXPECT_NEAR(bar.BackFill(), 0.8f, 0.01f);
    game.StepSeconds(1);
    EXPECT_FLOAT_EQ(bar.BackFill(), 0.6f) << "never below the front";
    bar.SetValue(0.9f);
    EXPECT_FLOAT_EQ(bar.BackFill(), 0.9f) << "a front above the back lifts it";
}

TEST(HPBar, ItFloatsOverItsEnemysMarkerAndGoesBackWhenTheEnemyIsGone) {
    GameFixture game;
    engine::Scene& scene = game.GetEngine().GetScene();
    engine::GameObject& enemy = scene.CreateObject("enemy01");
    enemy.GetTransform().SetLocalPosition({3.335f, 1, 0});
    scene.CreateObject("life_bar_pos", &enemy).GetTransform().SetLocalPosition({0, 0.875f, 0});
    td::HPBar& bar = *td::HPBar::Take();
    bar.SetTarget(&enemy);
    game.StepFrames(1);
    // The marker is a child of the enemy, so it stands at x 3.335 and y 1 + 0.875 = 1.875. The
    // bar's position is 100 times that: 333.5 and 187.5.
    support::ExpectNear(bar.GetTransform().Position(), {333.5f, 187.5f, 0}, "over the marker");

    bar.SetTarget(nullptr);
    game.StepFrames(1);
    EXPECT_EQ(bar.GetGameObject().Parent(), &td::GameObjectPool::Instance()->GetGameObject());
}

// An enemy that is destroyed, or goes back to the pool and comes out again, without letting its
// bar go: the bar must not float over what the object is now, but go back itself.
TEST(HPBar, ABarWhoseEnemyWentAwayUntoldGoesBackByItself) {
    enum class Gone { Destroyed, BackInThePoolAndOutAgain };
    for (const Gone gone : {Gone::Destroyed, Gone::BackInThePoolAndOutAgain}) {
        GameFixture game;
        td::GameObjectPool& pool = *td::GameObjectPool::Instance();
        engine::GameObject& enemy = game.GetEngine().GetScene().CreateObject("enemy01");
        td::HPBar& bar = *td::HPBar::Take();
        bar.SetTarget(&enemy);
        game.StepFrames(1);
        if (gone == Gone::Destroyed) {
            game.GetEngine().GetScene().Destroy(enemy);
        } else {
            pool.ReturnObject(enemy);
            game.StepFrames(6);
            // The pool has to hand out the very same object, or the second case would not test
            // reuse: the bar's old pointer is valid again but means another enemy.
            ASSERT_EQ(pool.GetObject("enemy01"), &enemy);
        }
        game.StepFrames(1);
        EXPECT_EQ(bar.GetGameObject().Parent(), &pool.GetGameObject()) << static_cast<int>(gone);
    }
}

// A ninja hides its bar; one that dies unseen lets go of a bar that runs no frames, and the bar
// must still go back to be used again.
TEST(HPBar, ABarLetGoWhileHiddenGoesBackAtOnce) {
    GameFixture game;
    engine::GameObject& enemy = game.GetEngine().GetScene().CreateObject("enemy07");
    td::HPBar& bar = *td::HPBar::Take();
    bar.SetTarget(&enemy);
    // Hiding comes before letting go, so the release itself has to send the bar back; no later
    // frame of the bar can do it.
    bar.GetGameObject().SetActive(false);
    bar.SetTarget(nullptr);
    game.StepFrames(10);
    EXPECT_EQ(td::HPBar::Take(), &bar) << "the same bar serves the next enemy";
}

} // namespace
