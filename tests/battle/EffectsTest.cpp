/*
 * Tests three small components in a GameFixture scene: ObjEff returns its object to the pool after
 * a set time, SpriteAlphaGroup puts one alpha on the sprites below it, and AniEvent hands a named
 * animation event on to a callback. The animated value and the events are sent by direct calls,
 * with no animation playing.
 */
#include "battle/AniEvent.h"
#include "battle/ObjEff.h"
#include "battle/SpriteAlphaGroup.h"
#include "core/GameObjectPool.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "gamesupport/GameFixture.h"

#include <gtest/gtest.h>

namespace {

using support::GameFixture;

engine::GameObject& Create(GameFixture& game, const char* name) {
    return game.GetEngine().GetScene().CreateObject(name);
}

bool IsBackInThePool(const engine::GameObject& object) {
    return object.Parent() == &td::GameObjectPool::Instance()->GetGameObject() &&
           !object.ActiveSelf();
}

TEST(ObjEff, GoesBackToThePoolWhenItsTimeIsUpAndStartsAgainWhenShownAgain) {
    GameFixture game;
    engine::GameObject& hit = Create(game, "hitArrow");
    hit.AddComponent<td::ObjEff>()->LifeTime = 0.5f;
    game.StepSeconds(0.45);
    EXPECT_FALSE(IsBackInThePool(hit));
    // 0.45 s on each side of the toggle make 0.9 s, well past the LifeTime of 0.5 s, so a clock
    // that ran on would have ended it. The last 0.1 s brings the new count to 0.55 s.
    hit.SetActive(false);
    hit.SetActive(true);
    game.StepSeconds(0.45);
    EXPECT_FALSE(IsBackInThePool(hit)) << "showing it again restarted its time";
    game.StepSeconds(0.1);
    EXPECT_TRUE(IsBackInThePool(hit));
}

TEST(SpriteAlphaGroup, FadesEverySpriteBelowItKeepingTheirColours) {
    GameFixture game;
    engine::GameObject& arrows = Create(game, "arrow");
    engine::SpriteRenderer& shown = *game.GetEngine()
                                         .GetScene()
                                         .CreateObject("a", &arrows)
                                         .AddComponent<engine::SpriteRenderer>();
    engine::GameObject& hiddenObject = game.GetEngine().GetScene().CreateObject("b", &arrows);
    engine::SpriteRenderer& hidden = *hiddenObject.AddComponent<engine::SpriteRenderer>();
    hidden.color = {1, 0, 0, 1};
    // Hidden before the group is added, so the group has to gather inactive sprites too; the red
    // colour shows that only alpha is written.
    hiddenObject.SetActive(false);
    td::SpriteAlphaGroup& group = *arrows.AddComponent<td::SpriteAlphaGroup>();
    game.StepFrames(1);

    EXPECT_TRUE(group.SetAnimatedFloat("Alpha", 0.25f));
    game.StepFrames(1);
    EXPECT_EQ(shown.color, (engine::Color{1, 1, 1, 0.25f}));
    EXPECT_EQ(hidden.color, (engine::Color{1, 0, 0, 0.25f}));

    engine::SpriteRenderer& added = *game.GetEngine()
                                         .GetScene()
                                         .CreateObject("c", &arrows)
                                         .AddComponent<engine::SpriteRenderer>();
    // No frame passes between this call and the check, so the gathering itself must write the
    // alpha.
    group.UpdateSpriteRendererArray();
    EXPECT_EQ(added.color.a, 0.25f) << "a sprite gathered later takes the group's alpha at once";
}

TEST(AniEvent, PassesTheAnimationsEventToTheCallbackOnly) {
    GameFixture game;
    td::AniEvent& relay = *Create(game, "crossBow").AddComponent<td::AniEvent>();
    EXPECT_TRUE(relay.ReceiveAnimationEvent("TriggerAniEvent", std::nullopt)) << "no callback yet";
    int volleys = 0;
    relay.AniEventCallback = [&volleys] { ++volleys; };
    EXPECT_TRUE(relay.ReceiveAnimationEvent("TriggerAniEvent", std::nullopt));
    // An event of another name is refused with false and leaves the count at 1; the one sent
    // before the callback was set is not delivered later.
    EXPECT_FALSE(relay.ReceiveAnimationEvent("Out", std::nullopt));
    EXPECT_EQ(volleys, 1);
}

} // namespace
