#include "battle/UIFinger.h"

#include "battle/Enemy.h"
#include "battle/EnemyManager.h"
#include "battle/SpawnManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "gamesupport/HudFixture.h"
#include "ui/UILayer.h"
#include "windows/UI_Main.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using support::HudFixture;
using td::Eu_EnemyType;
using td::Eu_SkillName;
using td::FingerState;
using td::UIFinger;

constexpr int kNormalLevel = 30;
// A glide stops within a frame's step of its target.
constexpr float kNear = 7;
constexpr double kFrame = 1.0 / 60;

// A normal stage's screen with its plan stopped and its field cleared, for enemies of the test's
// own.
struct ClearField {
    ClearField() {
        td::SpawnManager::Instance()->StopAllCoroutines();
        stage.Battle().KillAll();
        stage.Battle().StepSeconds(0.1);
        stage.Hud().HideTeachFinger();
    }

    UIFinger& Finger() { return *UIFinger::Get(); }
    bool Shown() { return Finger().GetGameObject().ActiveSelf(); }
    engine::Vector3 At() { return Finger().GetTransform().Position(); }
    std::string Playing() {
        return std::string(
            Finger().GetGameObject().GetComponent<engine::Animator>()->CurrentStateName());
    }
    static engine::Vector3 OnInterface(const td::Enemy& enemy) {
        return td::UILayer::Instance()->WorldToUI(enemy.GetTransform().Position());
    }
    void Step(double seconds) { stage.Battle().StepSeconds(seconds); }
    // Frame by frame until the drag reaches `step`; the seconds it took.
    double StepUntilDragStep(int step) {
        double waited = 0;
        for (; waited < 10 && Finger().DragStep() != step; waited += kFrame) Step(kFrame);
        return waited;
    }

    HudFixture stage{kNormalLevel};
};

float Distance(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector3::Distance({a.x, a.y, 0}, {b.x, b.y, 0});
}

// A drag demonstration loops: 0.8 s on the button, a glide at 500 units a second, 0.9 s on the
// target lifted, and again from the button.
TEST(UIFinger, ADragWaitsOnTheButtonGlidesToTheEnemyWaitsAndStartsAgain) {
    ClearField field;
    td::Enemy& enemy = field.stage.Battle().Spawn(Eu_EnemyType::stone, {2, 0, 0}, 2);
    enemy.SetForceIdle(true);
    field.Finger().ShowOnAppoiontSkillBar(enemy, Eu_SkillName::RockSpear);
    const engine::Vector3 button = field.stage.Hud().GetSkillUIPos(Eu_SkillName::RockSpear);
    EXPECT_EQ(field.Finger().State(), FingerState::OnAppoiontSkillEnemy);
    field.Step(0.75);
    EXPECT_LT(Distance(field.At(), button), kNear) << "still on the button";
    EXPECT_EQ(field.Playing(), "AppShow");
    field.Step(0.25);
    // 0.8 s in, the glide began; about 0.2 s of it at 500 a second.
    EXPECT_NEAR(Distance(field.At(), button), 100, 20);
    const float way = Distance(button, ClearField::OnInterface(enemy));
    const double glide = 0.2 + field.StepUntilDragStep(2);
    EXPECT_NEAR(glide, way / UIFinger::kDragSpeed, 2 * kFrame);
    EXPECT_EQ(field.Playing(), "AppHide");
    EXPECT_LT(Distance(field.At(), ClearField::OnInterface(enemy)), kNear);
    field.Step(0.85);
    EXPECT_EQ(field.Finger().DragStep(), 2) << "0.9 s on the target";
    field.Step(0.1);
    EXPECT_EQ(field.Finger().DragStep(), 0);
    EXPECT_EQ(field.Playing(), "AppShow");
    field.Step(0.1);
    EXPECT_LT(Distance(field.At(), button), kNear) << "back on the button";
}

// A drag onto a spot of the field ends there.
TEST(UIFinger, ADragOntoASpotEndsOnIt) {
    ClearField field;
    const engine::Vector3 spot{-1, 0, 0};
    field.Finger().ShowOnAppoiontSkillBar(spot, Eu_SkillName::SlowDown);
    EXPECT_EQ(field.Finger().State(), FingerState::OnAppoiontSkillPos);
    field.StepUntilDragStep(2);
    field.Step(0.1);
    EXPECT_LT(Distance(field.At(), td::UILayer::Instance()->WorldToUI(spot)), kNear);
}

// What the hand does when the enemy it shows dies: pointing at it, it goes; pointing at the
// nearest, it moves on to the next nearest; dragging onto it, it drags onto another.
TEST(UIFinger, WhenItsEnemyDiesTheHandGoesOrFindsAnother) {
    struct Case {
        const char* name;
        void (*show)(UIFinger&, td::Enemy&);
        bool shownAfter;
    };
    const Case cases[] = {
        {"on the enemy", [](UIFinger& f, td::Enemy& e) { f.ShowOnEnemy(e, nullptr); }, false},
        {"on the nearest", [](UIFinger& f, td::Enemy&) { f.ShowOnEnemyAuto(); }, true},
        {"dragging",
         [](UIFinger& f, td::Enemy& e) { f.ShowOnAppoiontSkillBar(e, Eu_SkillName::RockSpear); },
         true},
    };
    for (const Case& c : cases) {
        ClearField field;
        td::Enemy& near = field.stage.Battle().Spawn(Eu_EnemyType::stone, {0, 0, 0}, 1);
        td::Enemy& far = field.stage.Battle().Spawn(Eu_EnemyType::stone, {3, 0, 0}, 3);
        near.SetForceIdle(true);
        far.SetForceIdle(true);
        c.show(field.Finger(), near);
        ASSERT_EQ(field.Finger().TargetEnemy(), &near) << c.name;
        field.stage.Battle().Kill(near);
        field.Step(0.1);
        EXPECT_EQ(field.Shown(), c.shownAfter) << c.name;
        if (c.shownAfter) {
            EXPECT_EQ(field.Finger().TargetEnemy(), &far) << c.name;
        }
    }
}

// With nobody on the field the nearest cannot be shown, nor a slash; a slash with one enemy
// only points at it.
TEST(UIFinger, WithoutEnemiesEnoughItHidesOrOnlyPoints) {
    ClearField field;
    field.Finger().ShowOnEnemyAuto();
    EXPECT_FALSE(field.Shown());
    field.Finger().TeachFingerSlash();
    EXPECT_FALSE(field.Shown());
    td::Enemy& lone = field.stage.Battle().Spawn(Eu_EnemyType::stone, {1, 0, 0}, 2);
    lone.SetForceIdle(true);
    field.Finger().TeachFingerSlash();
    EXPECT_TRUE(field.Shown());
    EXPECT_EQ(field.Finger().State(), FingerState::OnEnemy);
    EXPECT_EQ(field.Finger().TargetEnemy(), &lone);
}

// A slash presses on one enemy, glides to the other at 400 units a second, lifts there, and
// starts over on the first.
TEST(UIFinger, ASlashPressesGlidesToTheOtherEnemyAndLifts) {
    ClearField field;
    for (const auto& [x, lane] : {std::pair{0.0f, 1}, {3.0f, 3}}) {
        field.stage.Battle().Spawn(Eu_EnemyType::stone, {x, 0, 0}, lane).SetForceIdle(true);
    }
    field.Finger().TeachFingerSlash();
    ASSERT_EQ(field.Finger().State(), FingerState::TeachFingerSlash);
    const std::vector<td::Enemy*> pair = td::EnemyManager::Instance()->GetTeachFingerSlashEnemy();
    const engine::Vector3 from = ClearField::OnInterface(*pair[0]);
    const engine::Vector3 to = ClearField::OnInterface(*pair[1]);
    EXPECT_LT(Distance(field.At(), from), kNear);
    EXPECT_EQ(field.Playing(), "ShowClick");
    field.Step(0.3);
    EXPECT_LT(Distance(field.At(), from), kNear) << "pressing";
    for (double waited = 0; waited < 5 && field.Finger().SlashStep() != 3; waited += kFrame) {
        field.Step(kFrame);
    }
    ASSERT_EQ(field.Finger().SlashStep(), 3);
    EXPECT_EQ(field.Playing(), "UpHide");
    EXPECT_LT(Distance(field.At(), to), kNear);
    // Lifted, faded, and pressing on the first again.
    field.Step(0.6);
    EXPECT_EQ(field.Finger().SlashStep(), 1);
    EXPECT_LT(Distance(field.At(), from), kNear) << "again from the first";
}

// A pointer given a callback can be pressed, and runs the callback on the first press only.
TEST(UIFinger, APressablePointerRunsItsCallbackOnce) {
    ClearField field;
    td::Enemy& enemy = field.stage.Battle().Spawn(Eu_EnemyType::stone, {1, 0, 0}, 2);
    enemy.SetForceIdle(true);
    int pressed = 0;
    field.Finger().ShowOnEnemy(enemy, [&pressed] { ++pressed; });
    ASSERT_TRUE(field.Finger().IsPressable());
    field.stage.Battle().StepFrames(1);
    const engine::GameObject& area = *field.Finger().GetGameObject().Find(UIFinger::kButtonPath);
    field.stage.Game().Click(area);
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(field.Finger().IsPressable());
    field.Finger().ShowOnEnemy(enemy, nullptr);
    EXPECT_FALSE(field.Finger().IsPressable());
}

// The fire demonstration starts in the middle of the screen and leaves the hand's state alone.
TEST(UIFinger, TheFireDemonstrationStartsInTheMiddleAndKeepsTheState) {
    ClearField field;
    field.Finger().ShowOnImmediateSkillBar(Eu_SkillName::Fire);
    field.Finger().TeachFire();
    EXPECT_EQ(field.Finger().State(), FingerState::OnImmediateSkill);
    EXPECT_EQ(field.Playing(), "TeachFire");
    EXPECT_LT(Distance(field.Finger().GetTransform().LocalPosition(), {}), kNear);
}

} // namespace
