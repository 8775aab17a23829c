#include "services/ADInterface_CN.h"

#include "engine/Resources.h"
#include "gamesupport/ADFixture.h"
#include "persistence/Deployment.h"
#include "services/UABridge.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using support::ADFixture;
using td::Eu_ADShowReport;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A game with both networks started; each test fills the units it needs.
struct StartedAds {
    StartedAds() {
        ads.StartAds();
        ads.StartNetwork("ylh");
        ads.StartNetwork("kuaishou");
        ads.Wait(5);
    }

    // Walks the network's ladder down by failures until it loads `index`, and fills it there;
    // the walk must pass through `index` (0, 5, 10 ... and the last unit).
    void FillAt(const std::string& plugin, int index) {
        while (ads.UnitsSent(plugin, "AD_Load").back() != index) {
            ads.NoFill(plugin, ads.UnitsSent(plugin, "AD_Load").back());
            ads.Wait(1);
        }
        ads.Fill(plugin, index);
    }

    // The unit's showing, as the plug-in sees it: "AD_Show" for YLH, "AD_Play" for KS.
    std::vector<int> Shown(const std::string& plugin) const {
        return ads.UnitsSent(plugin, plugin == "ylh" ? "AD_Show" : "AD_Play");
    }

    ADFixture ads;
};

// The best-paying stored video of either network is shown; on equal prices, YLH's.
TEST(ADInterface_CN, TheBestPayingStoredVideoOfEitherNetworkIsShown) {
    struct Case {
        int ylhIndex;
        int ksIndex;
        const char* shownBy;
        int shownIndex;
    };
    // YLH 20 and KS 0 both pay 2000; YLH 25 pays 1000 against KS 5's 900.
    const Case cases[] = {
        {20, 0, "ylh", 20},
        {25, 0, "kuaishou", 0},
        {25, 5, "ylh", 25},
    };
    for (const Case& c : cases) {
        StartedAds fresh;
        fresh.FillAt("ylh", c.ylhIndex);
        fresh.FillAt("kuaishou", c.ksIndex);
        ASSERT_EQ(fresh.ads.Ads().GetRewardADState(), td::Eu_ADState::HaveAD);
        fresh.ads.Show(7, td::Eu_ADType::MoreMoney);
        const std::string other = std::string(c.shownBy) == "ylh" ? "kuaishou" : "ylh";
        EXPECT_THAT(fresh.Shown(c.shownBy), ElementsAre(c.shownIndex))
            << "YLH " << c.ylhIndex << " against KS " << c.ksIndex;
        EXPECT_THAT(fresh.Shown(other), IsEmpty());
        EXPECT_THAT(fresh.ads.Records("OnADStart"),
                    ElementsAre(HasSubstr("|7|MoreMoney|" + std::string(c.shownBy))));
    }
}

// Nothing stored: the showing fails at once, and analytics hears of it.
TEST(ADInterface_CN, WithNothingStoredTheShowingFailsAtOnce) {
    StartedAds started;
    ADFixture& ads = started.ads;
    ads.Show(1, td::Eu_ADType::Force);
    EXPECT_THAT(ads.reports, ElementsAre(Eu_ADShowReport::Failed));
    EXPECT_THAT(ads.Marks(), Contains("ADInterface_CN.ShowRewardAD fail, bestADSource is null"));
    EXPECT_EQ(ads.CountSent("ylh", "AD_Show"), 0);
}

// After a showing the next load starts four rungs above the unit shown, as soon as the
// showing ends, and not before: the load waiting when it began is called off.
TEST(ADInterface_CN, AShowingEndedLoadsFromFourRungsAboveTheUnitShown) {
    StartedAds started;
    ADFixture& ads = started.ads;
    // Unit 10 fills; the steps down from 6 reach it and wait a minute.
    started.FillAt("ylh", 10);
    for (int index = 6; index < 10; ++index) {
        ads.Wait(1);
        ads.NoFill("ylh", index);
    }
    const std::size_t loads = ads.UnitsSent("ylh", "AD_Load").size();
    ads.Show(2, td::Eu_ADType::UpgradeLV);
    ASSERT_THAT(started.Shown("ylh"), ElementsAre(10));
    ads.Wait(59);
    EXPECT_EQ(ads.UnitsSent("ylh", "AD_Load").size(), loads) << "nothing loads during a showing";
    ads.Answer("ylh;AD_Play_Close;" + ADFixture::UnitId("ylh", 10));
    EXPECT_EQ(ads.UnitsSent("ylh", "AD_Load").back(), 6);
    EXPECT_EQ(ads.UnitsSent("ylh", "AD_Load").size(), loads + 1);
}

// How a showing ends, for both networks: each report reaches the caller in order, and the
// network loads again at once, whatever the end.
TEST(ADInterface_CN, EveryEndOfAShowingIsReportedAndLoadingGoesOn) {
    struct Case {
        const char* what;
        const char* plugin;
        std::vector<const char*> answers;
        double wait;
        std::vector<Eu_ADShowReport> reports;
    };
    const Case cases[] = {
        {"watched",
         "ylh",
         {"AD_Play_Shown", "AD_Play_Success", "AD_Play_Close"},
         0,
         {Eu_ADShowReport::Shown, Eu_ADShowReport::Sucess, Eu_ADShowReport::Close}},
        {"watched",
         "kuaishou",
         {"AD_Play_Shown", "AD_Play_Success", "AD_Play_Close"},
         0,
         {Eu_ADShowReport::Shown, Eu_ADShowReport::Sucess, Eu_ADShowReport::Close}},
        {"skipped",
         "ylh",
         {"AD_Play_Shown", "AD_Play_Close"},
         0,
         {Eu_ADShowReport::Shown, Eu_ADShowReport::Close}},
        {"failed",
         "ylh",
         {"AD_Play_Shown", "AD_Error"},
         0,
         {Eu_ADShowReport::Shown, Eu_ADShowReport::Failed}},
        {"failed", "kuaishou", {"AD_Play_Fail"}, 0, {Eu_ADShowReport::Failed}},
        {"hung", "ylh", {"AD_Play_Shown"}, 60, {Eu_ADShowReport::Shown, Eu_ADShowReport::Overtime}},
        {"hung", "kuaishou", {}, 60, {Eu_ADShowReport::Overtime}},
    };
    for (const Case& c : cases) {
        StartedAds fresh;
        ADFixture& game = fresh.ads;
        fresh.FillAt(c.plugin, 0);
        game.Show(3, td::Eu_ADType::AutoShoot);
        const std::string id = ADFixture::UnitId(c.plugin, 0);
        for (const char* answer : c.answers)
            game.Answer(std::string(c.plugin) + ";" + answer + ";" + id);
        if (c.wait > 0) {
            game.Wait(c.wait - 0.5);
            EXPECT_THAT(game.reports, Not(Contains(Eu_ADShowReport::Overtime))) << c.what;
            game.Wait(0.5);
        }
        EXPECT_THAT(game.reports, ElementsAreArray(c.reports)) << c.what << " " << c.plugin;
        EXPECT_EQ(game.UnitsSent(c.plugin, "AD_Load").size(), 2u)
            << c.what << " " << c.plugin << ": loading goes on at once";
        EXPECT_EQ(game.Ads().GetRewardADState(), td::Eu_ADState::NoAD) << "the video is used";
        const bool hung = c.wait > 0;
        EXPECT_EQ(game.UnitsSent(c.plugin, "AD_Clean"),
                  hung ? std::vector<int>{0} : std::vector<int>{})
            << c.what << " " << c.plugin;
        EXPECT_EQ(std::ranges::count(game.Marks(), "ad play overtime"), hung ? 1 : 0) << c.what;
    }
}

// The ad log goes to analytics in blocks of a hundred lines, each line stamped with the time,
// and with it what the plug-ins said, as the bridge passed it on.
TEST(ADInterface_CN, TheAdLogGoesToAnalyticsEveryHundredLines) {
    StartedAds started;
    ADFixture& ads = started.ads;
    ads.Ads().SendRecord();
    ASSERT_EQ(ads.Records("ADRecord").size(), 1u);
    EXPECT_THAT(ads.Records("ADRecord")[0], HasSubstr("\tmain\tADInterface_CN.Init\n"));
    EXPECT_THAT(ads.Records("ADRecord")[0], HasSubstr("\tylh\tFromAndroid-AD_InitResult-1\n"));
    EXPECT_THAT(ads.Records("ADRecord")[0], HasSubstr("\tkuaishou\tinit success\n"));
    EXPECT_THAT(ads.Records("ADRecord")[0], HasSubstr("2026-12-23 12:00:0"));

    for (int line = 1; line < 100; ++line) ads.Ads().ADLog("line " + std::to_string(line));
    EXPECT_EQ(ads.Records("ADRecord").size(), 1u);
    ads.Ads().ADLog("line 100");
    ASSERT_EQ(ads.Records("ADRecord").size(), 2u);
    const std::string block = ads.Records("ADRecord")[1];
    EXPECT_EQ(std::ranges::count(block, '\n'), 100);
    EXPECT_THAT(block, HasSubstr("\tline 1\n"));
    EXPECT_THAT(block, HasSubstr("\tline 100\n"));
    ads.Ads().SendRecord();
    EXPECT_EQ(ads.Records("ADRecord").size(), 2u) << "an empty log sends nothing";
}

// On one of the developers' own devices every line of the ad log is written to the console too,
// so that a test run on a phone can be followed as it happens.
TEST(ADInterface_CN, OnATestDeviceTheAdLogIsWrittenToTheConsoleToo) {
    for (const bool testDevice : {true, false}) {
        const engine::Resources resources(engine::Resources::LocateDataFolder(std::nullopt));
        const td::Deployment deployment(resources);
        ADFixture ads(
            {.deviceUniqueIdentifier = testDevice ? deployment.TestDeviceIds()[1] : "a phone"});
        ads.StartAds();
        ads.StartNetwork("ylh");
        const std::vector<std::string> console =
            ads.Game().GetLog().Messages(engine::LogType::Message);
        const std::vector<std::string> expected = {
            "TEST_AD_LOG\tmain\tADInterface_CN.Init", "TEST_AD_LOG\tylh\tinit start",
            "TEST_AD_LOG\tylh\tFromAndroid-AD_InitResult-1", "TEST_AD_LOG\tylh\tinit success"};
        for (const std::string& line : expected) {
            EXPECT_EQ(std::ranges::count(console, line), testDevice ? 1 : 0) << line;
        }
    }
}

} // namespace
