#include "battle/BattleStage.h"
#include "battle/Enemy.h"
#include "battle/Eu_SFX.h"
#include "battle/SFXManager.h"
#include "battle/Tower.h"
#include "engine/Camera.h"
#include "gamesupport/BattleFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace {

using support::BattleFixture;
using td::Eu_SFX;
using td::Eu_SkillName;
using td::Tower;

// Where the one enemy of every case stands: near enough the wall for the fire stream to reach.
constexpr engine::Vector3 kTarget{-2, 0, 0};

// More than any gem level gives the finger slash.
constexpr int kMostSlashes = 20;

// How the finger plays a skill once it is cast from the bar.
enum class Gesture {
    None,    // it fires by itself
    Hold,    // held on the enemy until the skill is spent
    Swipe,   // short swipes through the enemy until the skill is spent
    PlaceAt, // the skill's range dragged from the middle onto the enemy and let go
};

struct Case {
    Eu_SkillName skill;
    Gesture gesture;
    Eu_SFX cast;
    std::optional<Eu_SFX> hit;
};

// A running stage with a full gem, its sound switched on, and one enemy that stands still and
// outlives any skill.
class SkillSoundsTest : public testing::Test {
protected:
    SkillSoundsTest() {
        td::BattleStage::Instance()->IsStageRunning = true;
        tower().LoadGemInfo(false);
        tower().OnStageStart();
        tower().GemStateList.clear();
        tower().ActiveGem(1);
        td::SFXManager::Instance()->IsSFXEnable = true;
        td::Enemy& enemy = battle.Spawn(td::Eu_EnemyType::stone, kTarget);
        enemy.SetForceIdle(true);
        enemy.HP = enemy.Max_HP = 1'000'000;
        target = &enemy;
    }

    static Tower& tower() { return *Tower::Instance(); }

    void Down(engine::Vector3 world) { battle.Game().PointerDown(Screen(world)); }
    void MoveTo(engine::Vector3 world) { battle.Game().PointerMove(Screen(world)); }
    void Up() { battle.Game().PointerUp(); }
    static engine::Vector3 Screen(engine::Vector3 world) {
        return engine::Camera::Main()->WorldToScreenPoint(world);
    }

    // The range turns its aim line about the field's middle, so the wave is aimed at the enemy
    // by dragging toward it as the tower sees it.
    static engine::Vector3 AimOf(Eu_SkillName skill) {
        if (skill != Eu_SkillName::EnergyWave) return kTarget;
        const engine::Vector3 fromTower = kTarget - tower().GetTransform().Position();
        const float angle = std::atan2(fromTower.y, fromTower.x);
        return {5 * std::cos(angle), 5 * std::sin(angle), 0};
    }

    void Play(const Case& c) {
        switch (c.gesture) {
        case Gesture::None:
            break;
        case Gesture::Hold:
            // Until the skill's energy runs out, at a tenth of a second a unit.
            Down(kTarget);
            battle.StepSeconds(0.15 * tower().maxEnergy);
            Up();
            break;
        case Gesture::Swipe:
            // One slash for each of its uses, until they are spent.
            for (int slash = 0; slash < kMostSlashes && tower().IsUsingSkill(); ++slash) {
                Down(kTarget - engine::Vector3{0.5f, 0, 0});
                battle.StepFrames(2);
                MoveTo(kTarget);
                battle.StepFrames(1);
                Up();
                battle.StepFrames(1);
            }
            break;
        case Gesture::PlaceAt:
            Down({0, 0, 0});
            battle.StepFrames(1);
            MoveTo(AimOf(c.skill));
            battle.StepFrames(1);
            Up();
            break;
        }
        battle.StepFrames(1);
    }

    // Whether any clip of `sound` has played since the game began.
    bool Played(Eu_SFX sound) {
        const std::string_view name = td::SFXName(sound);
        for (const auto& play : battle.Game().Audio().Plays()) {
            const std::string_view clip = play.Clip();
            if (clip.substr(0, clip.find('-')) == name) return true;
        }
        return false;
    }

    BattleFixture battle;
    td::Enemy* target = nullptr;
};

// Each skill says itself when it starts and again in what it hits, so that a player hears which
// one went off; a placed skill is silent while it is only being aimed.
TEST_F(SkillSoundsTest, EachSkillSoundsAsItStartsAndAgainWhereItsDamageLands) {
    const Case cases[] = {
        {Eu_SkillName::Fire, Gesture::Hold, Eu_SFX::Skill_Fire, Eu_SFX::SkillHit_Fire},
        {Eu_SkillName::Laser, Gesture::Hold, Eu_SFX::Skill_Laser, Eu_SFX::SkillHit_Laser},
        {Eu_SkillName::Lightning, Gesture::None, Eu_SFX::Skill_Lightning,
         Eu_SFX::SkillHit_Lightning},
        {Eu_SkillName::Tracer, Gesture::None, Eu_SFX::Skill_Tracer, Eu_SFX::SkillHit_Tracer},
        {Eu_SkillName::FingerSlash, Gesture::Swipe, Eu_SFX::Skill_FingerSlash,
         Eu_SFX::SkillHit_FingerSlash},
        {Eu_SkillName::RockSpear, Gesture::PlaceAt, Eu_SFX::Skill_RockSpear,
         Eu_SFX::SkillHit_RockSpear},
        {Eu_SkillName::EnergyWave, Gesture::PlaceAt, Eu_SFX::Skill_EnergyWave,
         Eu_SFX::SkillHit_EnergyWave},
        {Eu_SkillName::BladeStome, Gesture::PlaceAt, Eu_SFX::Skill_BladeStome,
         Eu_SFX::SkillHit_BladeStome},
        {Eu_SkillName::SlowDown, Gesture::PlaceAt, Eu_SFX::Skill_SlowDown, std::nullopt},
        {Eu_SkillName::ArcaneWall, Gesture::PlaceAt, Eu_SFX::Skill_ArcaneWall,
         Eu_SFX::SkillHit_ArcaneWall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(td::SkillName(c.skill)));
        ASSERT_FALSE(tower().IsUsingSkill()) << "the case before has let the tower go";
        tower().ActiveGem(1);
        const int hpBefore = target->HP;
        tower().UseSkill(c.skill);
        battle.StepSeconds(1);
        EXPECT_EQ(Played(c.cast), c.gesture != Gesture::PlaceAt) << "as the bar casts it";
        Play(c);
        EXPECT_TRUE(Played(c.cast));
        battle.StepSeconds(3);
        if (c.hit) {
            EXPECT_LT(target->HP, hpBefore);
            EXPECT_TRUE(Played(*c.hit));
        } else {
            EXPECT_EQ(target->HP, hpBefore);
        }
        // The blade storm holds the tower until its exit has played.
        battle.StepSeconds(tower().IsUsingSkill() ? 10 : 0);
    }
}

// The arrow is no skill of the gem: it keeps the plain hit.
TEST_F(SkillSoundsTest, AnArrowHitStillSoundsAsAPlainHit) {
    target->GetDamage(Eu_SkillName::Arrow);
    battle.StepFrames(1);
    EXPECT_TRUE(Played(Eu_SFX::ArrowHit));
}

} // namespace
