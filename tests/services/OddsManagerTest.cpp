#include "services/OddsManager.h"

#include "balance/ConfigManager.h"
#include "engine/Random.h"
#include "gamesupport/GameFixture.h"
#include "persistence/SaveData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using support::GameFixture;
using td::ConfigManager;
using td::Eu_ADType;
using td::Eu_FX;
using td::OddsManager;

// A game past the consent with odds of its own, drawing from a seed the test knows.
struct OddsFixture {
    explicit OddsFixture(std::uint64_t seed = 7)
        : game(GameFixture::Options{.privacyAccepted = true})
        , draws(seed)
        , odds(draws) {
        game.StepFrames(1);
    }

    td::SaveData& Save() { return game.Save(); }

    GameFixture game;
    engine::Random draws;
    OddsManager odds;
};

// The share of checks that show the offer when the odds stay at `p` percent: a draw shows it
// with p/100, and each miss adds p to a counter that forces it at 100.
double ExpectedShowRate(int p) {
    const double hit = p / 100.0;
    double checksPerShow = 0;
    double stillMissing = 1;
    for (int check = 1;; ++check) {
        if (check * p >= 100) return 1 / (checksPerShow + check * stillMissing);
        checksPerShow += check * stillMissing * hit;
        stillMissing *= 1 - hit;
    }
}

// Over many visits at fixed odds each offer shows at its rate, and never more than the
// guarantee allows in a row is it missing.
TEST(OddsManager, OffersShowAtTheirOddsAndTheGuaranteeForcesThemWhenDue) {
    struct Case {
        std::uint64_t seed;
        int odds;
        bool upgrade;
    };
    const std::vector<Case> cases = {
        {1, 18, true}, {2, 42, true}, {3, 75, true}, {4, 18, false}, {5, 42, false}, {6, 75, false},
    };
    constexpr int kChecks = 20000;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "odds " << c.odds << (c.upgrade ? " upgrade" : " money"));
        OddsFixture fixture(c.seed);
        td::SaveData& save = fixture.Save();
        save.SetInt(Eu_FX::Level, 60);
        const Eu_FX oddsKey = c.upgrade ? Eu_FX::ADOdds_Upgrade : Eu_FX::ADOdds_MoreMoney;
        const Eu_FX counterKey = c.upgrade ? Eu_FX::BaoDi_UpgradeAD : Eu_FX::BaoDi_MoreMoneyAD;
        save.SetInt(oddsKey, c.odds);
        int shown = 0;
        int missedInARow = 0;
        int longestMiss = 0;
        for (int check = 0; check < kChecks; ++check) {
            const bool show =
                c.upgrade ? fixture.odds.GetIsShowUpgradeAD() : fixture.odds.GetIsShowMoreMoneyAD();
            missedInARow = show ? 0 : missedInARow + 1;
            longestMiss = std::max(longestMiss, missedInARow);
            if (show) {
                ++shown;
                EXPECT_EQ(save.GetInt(counterKey), 0);
            }
        }
        EXPECT_NEAR(static_cast<double>(shown) / kChecks, ExpectedShowRate(c.odds), 0.015);
        // The counter is full once the misses add up to 100: after 5 misses at 18, 2 at 42.
        EXPECT_EQ(longestMiss, (100 + c.odds - 1) / c.odds - 1);
    }
}

// The counter starts full, so the first check past the show level always offers; three
// misses at 42 fill it again (42, 84, 126) and force the third.
TEST(OddsManager, TheCounterAddsTheOddsOfEachMiss) {
    OddsFixture fixture;
    td::SaveData& save = fixture.Save();
    save.SetInt(Eu_FX::Level, ConfigManager::MoreMoneyAD_ShowLevel);
    EXPECT_EQ(save.GetInt(Eu_FX::BaoDi_MoreMoneyAD), 100);
    EXPECT_TRUE(fixture.odds.GetIsShowMoreMoneyAD());
    save.SetInt(Eu_FX::ADOdds_MoreMoney, 0);
    EXPECT_FALSE(fixture.odds.GetIsShowMoreMoneyAD());
    EXPECT_EQ(save.GetInt(Eu_FX::BaoDi_MoreMoneyAD), 0);
    save.SetInt(Eu_FX::BaoDi_MoreMoneyAD, 58);
    save.SetInt(Eu_FX::ADOdds_MoreMoney, 42);
    EXPECT_TRUE(fixture.odds.GetIsShowMoreMoneyAD());
    EXPECT_EQ(save.GetInt(Eu_FX::BaoDi_MoreMoneyAD), 0);
}

// Below its level an offer is never made, nothing is drawn and the counter stays.
TEST(OddsManager, BelowTheShowLevelNothingIsDrawn) {
    OddsFixture fixture(11);
    td::SaveData& save = fixture.Save();
    save.SetInt(Eu_FX::Level, ConfigManager::UpgradeAD_ShowLevel - 1);
    save.SetInt(Eu_FX::BaoDi_UpgradeAD, 30);
    for (int check = 0; check < 10; ++check) EXPECT_FALSE(fixture.odds.GetIsShowUpgradeAD());
    EXPECT_EQ(save.GetInt(Eu_FX::BaoDi_UpgradeAD), 30);
    engine::Random untouched(11);
    EXPECT_EQ(fixture.draws.Range(0, 1'000'000), untouched.Range(0, 1'000'000));
}

// Watching raises an offer's odds by 5 up to 75, passing it by lowers them by 5 down to 18;
// the offers the player asks for have no odds.
TEST(OddsManager, WatchingAndPassingMoveTheOddsWithinTheirBounds) {
    OddsFixture fixture;
    td::SaveData& save = fixture.Save();
    std::vector<int> seen;
    for (int watch = 0; watch < 7; ++watch) {
        fixture.odds.OnWatchReADSucess(Eu_ADType::UpgradeLV);
        seen.push_back(save.GetInt(Eu_FX::ADOdds_Upgrade));
    }
    EXPECT_EQ(seen, (std::vector<int>{47, 52, 57, 62, 67, 72, 75}));
    seen.clear();
    for (int pass = 0; pass < 5; ++pass) {
        fixture.odds.OnSkipReAD(Eu_ADType::MoreMoney);
        seen.push_back(save.GetInt(Eu_FX::ADOdds_MoreMoney));
    }
    EXPECT_EQ(seen, (std::vector<int>{37, 32, 27, 22, 18}));
    for (const Eu_ADType other :
         {Eu_ADType::AutoShoot, Eu_ADType::MoreMagicGem, Eu_ADType::Force}) {
        fixture.odds.OnWatchReADSucess(other);
        fixture.odds.OnSkipReAD(other);
    }
    EXPECT_EQ(save.GetInt(Eu_FX::ADOdds_Upgrade), 75);
    EXPECT_EQ(save.GetInt(Eu_FX::ADOdds_MoreMoney), 18);
}

} // namespace
