#include "app/SkillBot.h"

#include "app/StageLoop.h"
#include "balance/ConfigManager.h"
#include "battle/Eu_SkillFireType.h"
#include "battle/SkillManager.h"
#include "core/EventManager.h"
#include "gamesupport/GameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using td::Eu_Event;
using td::Eu_SkillFireType;
using td::Eu_SkillName;

// Every skill the skill bars report as used: the bars and the battle screen announce a use, the
// tower does not, so a use heard here went through a button.
struct HeardUses {
    HeardUses() {
        td::EventManager<Eu_SkillName>::Instance()->Registe(Eu_Event::OnUseSkill,
                                                            {this, &HeardUses::Heard});
    }
    ~HeardUses() {
        td::EventManager<Eu_SkillName>::Instance()->UnRegiste(Eu_Event::OnUseSkill,
                                                              {this, &HeardUses::Heard});
    }
    void Heard(const Eu_SkillName& skill) { skills.push_back(skill); }

    bool Any(Eu_SkillFireType type) const {
        return std::ranges::any_of(skills, [type](Eu_SkillName skill) {
            return td::SkillManager::Instance()->GetSkillInfo(skill)->eu_SkillFireType == type;
        });
    }

    std::vector<Eu_SkillName> skills;
};

support::GameFixture::Options AtLevel40() {
    support::GameFixture::Options options;
    options.seed = 3;
    options.privacyAccepted = true;
    // The stage loop waits for the login, which lets the player in as the build says.
    options.loginChanges = "";
    options.savedBeforeBoot[td::Eu_FX::Level] = "40";
    return options;
}

// Over one stage the bot taps immediate skills and drags aimed ones, each from the bars, and
// only skills the stage has unlocked: those are the only buttons it can see. The player model,
// slower to notice and to drag, still spends the gems of a stage the same way.
TEST(SkillBot, SpendsTheGemsOnTheSkillBarsImmediateAndAimedAlike) {
    for (const td::StageLoop::Player player :
         {td::StageLoop::Player::SkillBot, td::StageLoop::Player::PlayerBot}) {
        support::GameFixture game{AtLevel40()};
        td::StageLoop stages{game.GetGame(), nullptr, {.player = player}};
        HeardUses uses;
        constexpr int kStageFrames = 60 * 120;
        for (int frame = 0; frame < kStageFrames && stages.FinishedStages() == 0; ++frame) {
            stages.StepFrame();
        }
        const int bot = static_cast<int>(player);
        ASSERT_EQ(stages.FinishedStages(), 1) << bot;
        EXPECT_TRUE(uses.Any(Eu_SkillFireType::Immediate)) << bot;
        EXPECT_TRUE(uses.Any(Eu_SkillFireType::Appoint)) << bot;
        const std::vector<Eu_SkillName> unlocked =
            td::ConfigManager::Instance()->GetUnlockedMagicArray();
        for (const Eu_SkillName skill : uses.skills) {
            EXPECT_NE(std::ranges::find(unlocked, skill), unlocked.end()) << td::SkillName(skill);
        }
    }
}

} // namespace
