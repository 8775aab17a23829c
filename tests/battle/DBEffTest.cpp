/*
 * Checks the life of a DBEff from Init to its return to the pool, looping or one-shot, placed on
 * the ground or following an owner. The fixture builds an effect with an Armature child; the tests
 * step game time and read the outcome from the last animation's name, the effect's position and
 * its place under the pool's object. Target plays the enemy and counts the end notices it gets.
 * MakeEffect has to run before a test uses the fixture's armature, since that call sets it.
 */
#include "battle/DBEff.h"

#include "battle/DBEffOwner.h"
#include "core/GameObjectPool.h"
#include "engine/Armature.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "engine/ObjectBuilder.h"
#include "gamesupport/GameFixture.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

using support::GameFixture;
using td::DBEff;

// An enemy as far as its effects are concerned: where it stands, which effects ended, and the
// scene object it lives on.
struct Target final : td::DBEffOwner {
    explicit Target(engine::GameObject& livesOn)
        : object(livesOn) {}
    engine::GameObject& object;
    // The effect gets this point through EffectPosition, so a test moves the enemy by changing it;
    // the scene object itself stays put.
    engine::Vector3 position{2, 1, 0};
    int ended = 0;
    engine::Vector3 EffectPosition() const override { return position; }
    void OnEffLifeEnd(DBEff& /*effect*/) override { ++ended; }
    const engine::GameObject& OwnerObject() const override { return object; }
};

class DBEffTest : public testing::Test {
protected:
    // The object is built straight into the scene, not taken from the pool, which gets it only
    // when the effect ends or a test returns it. Each call points armature at the newest effect.
    DBEff& MakeEffect(td::DBEffPlayType play, td::DBEffPositionType position) {
        const engine::ObjectBuilder builder(game.GetEngine().GetScene(), "hitEff.json");
        engine::GameObject& object = builder.Build(nlohmann::json::parse(R"({
            "name": "hitEff",
            "components": [{"type": "DBEff"}],
            "children": [{"name": "Armature",
                          "components": [{"type": "Armature", "file": "Armature/eff_hit"}]}]
        })"));
        DBEff& effect = *object.GetComponent<DBEff>();
        effect.playType = play;
        effect.positionType = position;
        effect.lifeTime = 0.5f;
        game.StepFrames(1);
        armature = object.Find("Armature")->GetComponent<engine::Armature>();
        return effect;
    }

    Target MakeOwner() { return Target(game.GetEngine().GetScene().CreateObject("enemy")); }

    bool IsBackInThePool(const DBEff& effect) const {
        // Being inactive is not enough: an effect merely hidden where it stood must fail, so the
        // parent has to be the pool's object too.
        return !effect.GetGameObject().ActiveSelf() &&
               effect.GetGameObject().Parent() == &td::GameObjectPool::Instance()->GetGameObject();
    }

    GameFixture game;
    engine::Armature* armature = nullptr;
};

TEST_F(DBEffTest, ALoopComesInRunsItsLifeGoesOutAndReturnsToThePool) {
    DBEff& effect = MakeEffect(td::DBEffPlayType::Loop, td::DBEffPositionType::Ground);
    effect.Init({1, 2, 0});
    EXPECT_EQ(effect.GetTransform().Position(), engine::Vector3(1, 2, 0));
    EXPECT_EQ(armature->LastAnimationName(), "in");
    game.StepSeconds(0.25);
    EXPECT_EQ(armature->LastAnimationName(), "run");
    // 0.25 and 0.3 make 0.55 s, just past the life of 0.5 s, so the loop is on its way out but not
    // yet finished.
    game.StepSeconds(0.3);
    EXPECT_EQ(armature->LastAnimationName(), "out");
    EXPECT_FALSE(IsBackInThePool(effect));
    game.StepSeconds(0.25);
    EXPECT_TRUE(IsBackInThePool(effect));
}

TEST_F(DBEffTest, ALoopHitAgainWhileGoingOutComesBackForAWholeLife) {
    DBEff& effect = MakeEffect(td::DBEffPlayType::Loop, td::DBEffPositionType::Ground);
    effect.Init({0, 0, 0}, "Effect", 3);
    game.StepSeconds(0.55);
    ASSERT_EQ(armature->LastAnimationName(), "out");

    effect.Repeat("Enemy2", 7);
    EXPECT_EQ(armature->LastAnimationName(), "in");
    EXPECT_EQ(armature->SortingLayer(), "Enemy2");
    EXPECT_EQ(armature->SortingOrder(), 7);
    EXPECT_FLOAT_EQ(effect.totalLifeTime, 0.5f);
    // 0.45 s is short of a full 0.5 s life, so the effect still runs; had Repeat kept the 0.55 s
    // already spent, it would not.
    game.StepSeconds(0.45);
    EXPECT_EQ(armature->LastAnimationName(), "run") << "a whole life again, not the rest of one";
}

TEST_F(DBEffTest, AOneShotPlaysItsFirstAnimationOnceAndReturns) {
    DBEff& effect = MakeEffect(td::DBEffPlayType::OneShot, td::DBEffPositionType::Ground);
    effect.Init({0, 0, 0});
    EXPECT_EQ(armature->LastAnimationName(), "in");
    // This is half the lifeTime of 0.5 s, so the end of the animation sends a one-shot back, not
    // its life running out.
    game.StepSeconds(0.25);
    EXPECT_TRUE(IsBackInThePool(effect));
}

TEST_F(DBEffTest, AFollowingEffectStaysOnItsOwnerAndTellsItWhenItEnds) {
    Target enemy = MakeOwner();
    DBEff& effect = MakeEffect(td::DBEffPlayType::OneShot, td::DBEffPositionType::Follow);
    effect.Init(enemy, "Enemy1", 2);
    EXPECT_EQ(effect.GetTransform().Position(), enemy.position);
    enemy.position = {1.5f, 1, 0};
    game.StepFrames(1);
    EXPECT_EQ(effect.GetTransform().Position(), enemy.position);
    game.StepSeconds(0.25);
    EXPECT_EQ(enemy.ended, 1);
    EXPECT_EQ(effect.Owner(), nullptr);
}

TEST_F(DBEffTest, AnOwnerLeavingTheFieldSendsItsEffectBackAtOnceUntold) {
    Target enemy = MakeOwner();
    DBEff& effect = MakeEffect(td::DBEffPlayType::Loop, td::DBEffPositionType::Follow);
    effect.Init(enemy, "Enemy1", 2);
    effect.OnOwnerDie();
    // No frame is stepped after OnOwnerDie, so the return has to happen within that call.
    EXPECT_TRUE(IsBackInThePool(effect));
    EXPECT_EQ(enemy.ended, 0);
}

// An owner whose object is gone, or back in the pool and out again as someone else, without
// having sent its effect back: the effect stays where it last was, lives its life out, and
// tells no one when it ends.
TEST_F(DBEffTest, AnEffectWhoseOwnerWentAwayUntoldFollowsAndTellsNoOne) {
    enum class Gone { Destroyed, BackInThePoolAndOutAgain };
    for (const Gone gone : {Gone::Destroyed, Gone::BackInThePoolAndOutAgain}) {
        DBEff& effect = MakeEffect(td::DBEffPlayType::Loop, td::DBEffPositionType::Follow);
        Target enemy = MakeOwner();
        effect.Init(enemy, "Enemy1", 2);
        td::GameObjectPool& pool = *td::GameObjectPool::Instance();
        if (gone == Gone::Destroyed) {
            game.GetEngine().GetScene().Destroy(enemy.object);
        } else {
            pool.ReturnObject(enemy.object);
            game.StepFrames(6);
            // The pool must hand out the very same object, or this case would not show an old
            // owner's object in use again for someone else.
            ASSERT_EQ(pool.GetObject("enemy"), &enemy.object);
        }
        const engine::Vector3 lastAt = effect.GetTransform().Position();
        enemy.position = {-1, -1, 0};
        // In the pool case six frames, 0.1 s at 60 a second, are already gone, so 0.4 s of the 0.5
        // s life have passed and the effect is still out when its position is checked.
        game.StepSeconds(0.3);
        const int which = static_cast<int>(gone);
        EXPECT_EQ(effect.GetTransform().Position(), lastAt) << which;
        EXPECT_EQ(effect.Owner(), nullptr) << which;
        game.StepSeconds(1);
        EXPECT_EQ(enemy.ended, 0) << which;
        EXPECT_TRUE(IsBackInThePool(effect)) << which << ": its life ran out";
    }
}

// Given back by someone else while it followed an enemy, and then taken for a burst on the
// ground, the effect is no longer that enemy's.
TEST_F(DBEffTest, AnEffectTakenAgainStartsWithoutItsLastOwner) {
    Target enemy = MakeOwner();
    DBEff& effect = MakeEffect(td::DBEffPlayType::Loop, td::DBEffPositionType::Follow);
    effect.Init(enemy, "Enemy1", 2);
    td::GameObjectPool& pool = *td::GameObjectPool::Instance();
    pool.ReturnObject(effect.GetGameObject());
    game.StepFrames(6);
    ASSERT_EQ(pool.GetObject("hitEff"), &effect.GetGameObject());

    // The test leaves the position type at Follow, so having no owner is what must keep the effect
    // at the point given here.
    effect.Init({0, 0, 0});
    enemy.position = {1.5f, 1, 0};
    game.StepFrames(1);
    EXPECT_EQ(effect.Owner(), nullptr);
    EXPECT_EQ(effect.GetTransform().Position(), engine::Vector3(0, 0, 0));
    game.StepSeconds(1);
    EXPECT_EQ(enemy.ended, 0);
}

TEST_F(DBEffTest, ATemplateNamesItsPlayAndPositionTypes) {
    const engine::ObjectBuilder builder(game.GetEngine().GetScene(), "Modul/hitTracker.json");
    const auto effect = [](const char* play) {
        // The extra braces make components an array holding one object: nlohmann reads a braced
        // list as an object only when each element is a pair that starts with a string.
        return nlohmann::json{{"name", "hitTracker"},
                              {"components",
                               {{{"type", "DBEff"},
                                 {"playType", play},
                                 {"positionType", "Follow"},
                                 {"lifeTime", 0.4}}}}};
    };
    const DBEff& built = *builder.Build(effect("Loop")).GetComponent<DBEff>();
    EXPECT_EQ(built.playType, td::DBEffPlayType::Loop);
    EXPECT_EQ(built.positionType, td::DBEffPositionType::Follow);
    EXPECT_FLOAT_EQ(built.lifeTime, 0.4f);
    EXPECT_THROW(builder.Build(effect("Looping")), engine::DataError);
}

} // namespace
