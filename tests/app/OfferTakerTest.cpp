#include "app/StageLoop.h"

#include "battle/BattleStage.h"
#include "game/GameLoader.h"
#include "gamesupport/GameFixture.h"
#include "persistence/SaveData.h"

#include <gtest/gtest.h>

namespace {

using support::GameFixture;
using td::Eu_FX;
using td::StageLoop;

// Long enough for the simulated networks to start and to store their first videos.
constexpr double kNetworksFill = 12;
// A menu visit with three offers taken, each a video of a quarter of a minute, fits well inside.
constexpr double kLongestVisit = 180;

// A player at level 16 without coins, whose ads were set up in an earlier run and have filled,
// on the menu; the loop's bots then play it until the stage starts.
struct MenuVisit {
    explicit MenuVisit(bool takesOffers)
        : game({.privacyAccepted = true,
                .savedBeforeBoot = {{Eu_FX::Level, "16"},
                                    {Eu_FX::Money, "0"},
                                    {Eu_FX::PermissionRequested, "1"},
                                    {Eu_FX::FreeAD_Upgrade, "0"},
                                    {Eu_FX::FreeAD_AutoShoot, "0"},
                                    {Eu_FX::FreeAD_FastGem, "0"}}}) {
        game.StepFrames(1);
        td::GameLoader::Instance()->OnLoginSucess();
        game.StepSeconds(kNetworksFill);
        StageLoop loop(game.GetGame(), nullptr,
                       {.player = StageLoop::Player::AimBot, .takesOffers = takesOffers});
        for (double waited = 0; !td::BattleStage::Running() && waited < kLongestVisit;
             waited += 1.0 / 60) {
            loop.StepFrame();
        }
    }

    int Saved(Eu_FX key) { return game.Save().GetInt(key); }

    GameFixture game;
};

// Taking offers, the bot opens the automatic-shooting and the fast-gem offers once each and
// watches their videos, asks for the ad-paid upgrade its coins cannot buy, and then plays;
// passing them by, it goes straight to the stage.
TEST(OfferTaker, TakingOffersWatchesEachMenuOfferOnceAndThenPlays) {
    struct Case {
        bool takesOffers;
        int taken;
        int levelsAdded;
        int videos;
    };
    for (const Case c : {Case{true, 1, 4, 3}, Case{false, 0, 0, 0}}) {
        SCOPED_TRACE(c.takesOffers ? "accept" : "decline");
        MenuVisit visit(c.takesOffers);
        ASSERT_TRUE(td::BattleStage::Running());
        EXPECT_EQ(visit.Saved(Eu_FX::AutoShootEnableTimes), c.taken);
        EXPECT_EQ(visit.Saved(Eu_FX::UnlockMagicGemADWtachedTimes), c.taken);
        EXPECT_EQ(visit.Saved(Eu_FX::AtkLv) + visit.Saved(Eu_FX::SkillLv), 2 + c.levelsAdded);
        EXPECT_EQ(visit.Saved(Eu_FX::ADID), c.videos);
    }
}

} // namespace
