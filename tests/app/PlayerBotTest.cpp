#include "app/PlayerHand.h"

#include "battle/Enemy.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "gamesupport/BattleFixture.h"
#include "gamesupport/ProgramRun.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

using support::BattleFixture;
using td::Eu_EnemyType;

engine::Vector3 FingerOver(engine::Vector3 world) {
    const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
    return {screen.x, screen.y, 0};
}

// A hand that reacts in a set time and never rests, so each frame of it can be told.
td::PlayerHabits SteadyHabits() {
    td::PlayerHabits habits;
    habits.reactionShortest = habits.reactionLongest = 0.3f;
    habits.holdShortest = habits.holdLongest = 100;
    return habits;
}

constexpr int kReactionFrames = 18;
// Enough that no shot of the tower's ends an enemy within a test.
constexpr int kPlentyOfHP = 1000000;

// Frames the hand is given, one at a time, with where the finger ends each of them.
struct HandOnField {
    explicit HandOnField(const td::PlayerHabits& habits)
        : hand(battle.Game().GetEngine(), habits) {}

    engine::Vector3 Frame() {
        hand.BeforeFrame();
        battle.StepFrames(1);
        return engine::Input::Instance()->PointerPosition();
    }

    // An enemy that stands still and does not fall.
    void Stand(engine::Vector3 at, int lane) {
        td::Enemy& enemy = battle.Spawn(Eu_EnemyType::stone, at, lane);
        enemy.SetForceIdle(true);
        enemy.HP = enemy.Max_HP = kPlentyOfHP;
    }

    BattleFixture battle;
    td::PlayerHand hand;
};

// Nothing happens before the reaction is over; then the finger travels no faster than the hand
// goes and lands near, not on, the enemy.
TEST(PlayerBot, TheHandMovesOnlyAfterItsReactionAndAtAHandsSpeed) {
    const td::PlayerHabits habits = SteadyHabits();
    HandOnField field(habits);
    const engine::Input& input = *engine::Input::Instance();
    field.Stand({3, 0.6f, 0}, 3);
    field.Frame();
    const engine::Vector3 target = FingerOver({3, 0.6f, 0});
    for (int frame = 1; frame < kReactionFrames - 1; ++frame) {
        field.Frame();
        EXPECT_FALSE(input.PointerHeld()) << "still reacting at frame " << frame;
    }
    const float mostPerFrame = habits.handSpeed / 60 + 0.01f;
    engine::Vector3 finger = input.PointerPosition();
    int travelFrames = 0;
    for (; travelFrames < 120 && engine::Vector3::Distance(finger, target) > 2 * habits.aimError;
         ++travelFrames) {
        const engine::Vector3 next = field.Frame();
        EXPECT_LE(engine::Vector3::Distance(next, finger), mostPerFrame) << travelFrames;
        finger = next;
    }
    EXPECT_GT(travelFrames, 1) << "the hand travelled rather than jumped";
    EXPECT_LT(travelFrames, 120) << "the hand arrived";
    EXPECT_TRUE(input.PointerHeld());

    // A new enemy nearest the wall: the finger stays a moment where it was before it follows.
    field.Stand({1, -1.4f, 0}, 0);
    const engine::Vector3 before = field.Frame();
    EXPECT_LE(engine::Vector3::Distance(field.Frame(), before), mostPerFrame);
    for (int frame = 0; frame < 2 * kReactionFrames; ++frame) field.Frame();
    EXPECT_GT(engine::Vector3::Distance(input.PointerPosition(), before), 2 * habits.aimError)
        << "on its way to the new one";
}

// Over a long hold the hand does let go now and then.
TEST(PlayerBot, TheHandLetsGoNowAndThen) {
    td::PlayerHabits habits;
    habits.holdShortest = habits.holdLongest = 2;
    HandOnField field(habits);
    field.Stand({3, 0.6f, 0}, 3);
    int held = 0;
    int lifted = 0;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        field.Frame();
        ++(engine::Input::Instance()->PointerHeld() ? held : lifted);
    }
    EXPECT_GT(held, 60 * 4);
    EXPECT_GT(lifted, 60 * 2 / 3) << "besides the first reaction, at least one rest";
}

std::string WithoutTimings(const std::string& out) {
    static const std::regex timings(" wall_ms=[0-9.]+ speed=[0-9.]+x");
    return std::regex_replace(out, timings, "");
}

// The model plays a lesson (4) and the stage after it to their end, and a seeded run plays the
// same again: its chances come from the run's own random source.
TEST(PlayerBot, PlaysALessonAndAStageToTheirEndTheSameForTheSameSeed) {
    const std::string arguments = "sim --stages 2 --level 4 --bot player --seed 4 --accept-privacy";
    const support::ProgramRun first = support::ProgramRun::Of(arguments);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_TRUE(
        std::regex_match(first.out, std::regex("level=4 result=win [^\n]+\nlevel=5 result=[a-z]+ "
                                               "[^\n]+\nsim: stages=2 [^\n]+\n")))
        << first.out;
    EXPECT_EQ(WithoutTimings(support::ProgramRun::Of(arguments).out), WithoutTimings(first.out));
}

} // namespace
