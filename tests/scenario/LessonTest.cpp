#include "app/StageLoop.h"
#include "balance/ConfigManager.h"
#include "battle/BattleStage.h"
#include "battle/EnemyManager.h"
#include "battle/UIFinger.h"
#include "battle/Wall.h"
#include "core/EventManager.h"
#include "gamesupport/GameFixture.h"
#include "windows/UI_TipsSupportSkill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using td::Eu_SkillName;
using td::StageLoop;

struct Lesson {
    int level;
    Eu_SkillName skill;
};

constexpr Lesson kLessons[] = {
    {1, Eu_SkillName::Arrow},       {4, Eu_SkillName::Lightning},    {8, Eu_SkillName::RockSpear},
    {13, Eu_SkillName::Tracer},     {18, Eu_SkillName::Laser},       {23, Eu_SkillName::BladeStome},
    {29, Eu_SkillName::EnergyWave}, {35, Eu_SkillName::FingerSlash}, {41, Eu_SkillName::Fire},
    {47, Eu_SkillName::ArcaneWall}, {53, Eu_SkillName::SlowDown},
};

// A lesson is won in well under this; left alone, it is still waiting after it.
constexpr double kLessonTime = 90;

support::GameFixture::Options AtLevel(int level) {
    return {.seed = 1,
            .privacyAccepted = true,
            .savedBeforeBoot = {{td::Eu_FX::Level, std::to_string(level)}},
            // The stage loop waits for the login, which lets the player in as the build says.
            .loginChanges = ""};
}

// The skills the player used, as the skill bars and the battle screen announce them.
struct HeardUses {
    HeardUses() {
        td::EventManager<Eu_SkillName>::Instance()->Registe(td::Eu_Event::OnUseSkill,
                                                            {this, &HeardUses::Heard});
    }
    ~HeardUses() {
        td::EventManager<Eu_SkillName>::Instance()->UnRegiste(td::Eu_Event::OnUseSkill,
                                                              {this, &HeardUses::Heard});
    }
    void Heard(const Eu_SkillName& skill) { skills.push_back(skill); }
    bool Used(Eu_SkillName skill) const { return std::ranges::count(skills, skill) > 0; }

    std::vector<Eu_SkillName> skills;
};

// Plays the menu and the lesson with `player`, until the lesson's stage ends or the time is up.
std::optional<StageLoop::StageReport> PlayLesson(support::GameFixture& game,
                                                 StageLoop::Player player, bool& fingerShown) {
    std::optional<StageLoop::StageReport> result;
    StageLoop loop(game.GetGame(),
                   [&result](const StageLoop::StageReport& stage) { result = stage; },
                   {.player = player});
    const long long frames = static_cast<long long>(kLessonTime * 60);
    for (long long frame = 0; frame < frames && !result; ++frame) {
        loop.StepFrame();
        const td::UIFinger* finger = td::UIFinger::Get();
        if (finger && finger->GetGameObject().ActiveInHierarchy()) fingerShown = true;
    }
    return result;
}

// Doing what the finger shows wins every lesson, with the skill it teaches: the finger's
// taps, drags and slashes are all a new player needs.
TEST(Lesson, FollowingTheFingerWinsEveryLessonWithItsSkill) {
    for (const Lesson lesson : kLessons) {
        support::GameFixture game(AtLevel(lesson.level));
        HeardUses uses;
        bool fingerShown = false;
        const std::optional<StageLoop::StageReport> report =
            PlayLesson(game, StageLoop::Player::SkillBot, fingerShown);
        ASSERT_TRUE(report) << "level " << lesson.level << " did not end";
        EXPECT_EQ(report->level, lesson.level);
        EXPECT_EQ(report->result, td::Eu_StageResult::Win) << "level " << lesson.level;
        EXPECT_EQ(report->killed, report->spawned) << "level " << lesson.level;
        EXPECT_TRUE(fingerShown) << "level " << lesson.level;
        if (lesson.skill != Eu_SkillName::Arrow) {
            EXPECT_TRUE(uses.Used(lesson.skill)) << "level " << lesson.level;
        }
    }
}

// A lesson nobody plays waits: its enemies stand still once they have walked in, the wall is
// untouched and the stage goes on, with the finger showing what to do, or, in the arcane wall's,
// the dialog that explains it first.
TEST(Lesson, ALessonLeftAloneWaitsAndIsNeverLost) {
    for (const Lesson lesson : kLessons) {
        support::GameFixture game(AtLevel(lesson.level));
        bool fingerShown = false;
        const std::optional<StageLoop::StageReport> report =
            PlayLesson(game, StageLoop::Player::Person, fingerShown);
        EXPECT_FALSE(report) << "level " << lesson.level;
        EXPECT_TRUE(td::BattleStage::Running()) << "level " << lesson.level;
        EXPECT_FLOAT_EQ(td::Wall::Instance()->GetWallHPPercent(), 1) << "level " << lesson.level;
        EXPECT_FALSE(td::EnemyManager::Instance()->IsAllEnemyDie()) << "level " << lesson.level;
        const td::UI_TipsSupportSkill* tips = td::UI_TipsSupportSkill::Instance();
        const bool explaining = tips && tips->UIState == td::UIState::Showing;
        EXPECT_EQ(explaining, lesson.skill == Eu_SkillName::ArcaneWall ||
                                  lesson.skill == Eu_SkillName::SlowDown)
            << "level " << lesson.level;
        EXPECT_EQ(fingerShown, lesson.skill != Eu_SkillName::ArcaneWall)
            << "level " << lesson.level;
    }
}

} // namespace
