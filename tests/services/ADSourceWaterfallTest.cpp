#include "gamesupport/ADFixture.h"
#include "services/ADInterface_CN.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using support::ADFixture;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// A game with its ads set up. A network started here loads its top unit; one not started stays
// silent, so that a test can follow one network's walk down its ladder alone.
class ADSourceWaterfall : public testing::Test {
protected:
    ADSourceWaterfall() { ads.StartAds(); }

    void Start(const std::string& plugin) {
        ads.StartNetwork(plugin);
        ads.Wait(5);
    }

    // The unit the network loads now.
    int Loading(const std::string& plugin) const {
        const std::vector<int> units = ads.UnitsSent(plugin, "AD_Load");
        return units.empty() ? -1 : units.back();
    }

    // One step of a walk down or up a ladder: the network answers the unit it loads, and the
    // next load goes out `wait` seconds later, for unit `next`.
    struct Step {
        bool fill;
        double wait;
        int next;
    };

    // The failures from the top unit down to the last one, `lastIndex`, five rungs at a time.
    static std::vector<Step> FailuresToTheBottom(int lastIndex) {
        std::vector<Step> steps;
        for (int next = 5; next < lastIndex; next += 5) steps.push_back({false, 1, next});
        steps.push_back({false, 1, lastIndex});
        return steps;
    }

    // Plays `steps`, checking that no load goes out early and the right one on time.
    void Walk(const std::string& plugin, const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            const int loading = Loading(plugin);
            const int loads = ads.CountSent(plugin, "AD_Load");
            if (step.fill) {
                ads.Fill(plugin, loading);
            } else {
                ads.NoFill(plugin, loading);
            }
            ads.Wait(step.wait - 0.5);
            ASSERT_EQ(ads.CountSent(plugin, "AD_Load"), loads)
                << "early, after unit " << loading << " " << (step.fill ? "filled" : "failed");
            ads.Wait(0.5);
            ASSERT_EQ(ads.CountSent(plugin, "AD_Load"), loads + 1)
                << "not after " << step.wait << " s, after unit " << loading;
            ASSERT_EQ(Loading(plugin), step.next) << "after unit " << loading;
        }
    }

    ADFixture ads;
};

// The top unit filled at once: one video is ready and nothing better exists, so loading stops
// until that one is shown.
TEST_F(ADSourceWaterfall, TheTopUnitFilledStopsLoadingWithOneReady) {
    Start("ylh");
    ads.Fill("ylh", 0);
    ads.Wait(600);
    EXPECT_THAT(ads.UnitsSent("ylh", "AD_Load"), ElementsAre(0));
    EXPECT_EQ(ads.Ads().GetRewardADState(), td::Eu_ADState::HaveAD);
}

// With nothing ready, failures walk the ladder five rungs at a time to its last unit; the last
// unit failing waits a minute and starts from four rungs above it. The same for both ladders.
TEST_F(ADSourceWaterfall, FailuresWithNothingReadyWalkDownFiveRungsAtATime) {
    const struct Case {
        const char* plugin;
        int lastIndex;
        std::vector<int> walked;
    } cases[] = {
        {"ylh", 47, {5, 10, 15, 20, 25, 30, 35, 40, 45, 47}},
        {"kuaishou", 27, {5, 10, 15, 20, 25, 27}},
    };
    for (const Case& c : cases) {
        Start(c.plugin);
        std::vector<Step> walk;
        for (const int next : c.walked) walk.push_back({false, 1, next});
        walk.push_back({false, 60, c.lastIndex - 3});
        Walk(c.plugin, walk);
    }
    EXPECT_EQ(ads.Ads().GetRewardADState(), td::Eu_ADState::NoAD);
}

// With one unit ready, failures step one rung at a time; reaching the ready unit waits a minute
// and starts again four rungs above it.
TEST_F(ADSourceWaterfall, FailuresWithOneReadyStepOneRungAtATime) {
    Start("ylh");
    Walk(
        "ylh",
        {{false, 1, 5}, {true, 1, 1}, {false, 1, 2}, {false, 1, 3}, {false, 1, 4}, {false, 60, 1}});
}

// Successes climb four rungs at a time until two videos are ready, and then loading stops.
TEST_F(ADSourceWaterfall, SuccessesClimbFourRungsUntilTwoAreReady) {
    Start("ylh");
    Walk("ylh", {{false, 1, 5}, {false, 1, 10}, {true, 1, 6}});
    ads.Fill("ylh", 6);
    ads.Wait(600);
    EXPECT_THAT(ads.UnitsSent("ylh", "AD_Load"), ElementsAre(0, 5, 10, 6));
}

// Every run of failures at the bottom waits a minute longer than the one before, up to ten
// minutes: without a bound a network that stops filling would be asked ever more rarely, an hour
// apart after a day.
TEST_F(ADSourceWaterfall, RunsOfFailuresWaitLongerEachTimeUpToTenMinutes) {
    Start("ylh");
    std::vector<Step> walk = FailuresToTheBottom(47);
    for (const double wait : {60, 120, 180, 240, 300, 360, 420, 480, 540, 600, 600}) {
        walk.push_back({false, wait, 44});
        walk.push_back({false, 1, 47});
    }
    Walk("ylh", walk);
}

// A success ends a run of failures: the next run waits a minute again, here when the step down
// reaches the unit that filled.
TEST_F(ADSourceWaterfall, ASuccessEndsTheRunOfFailures) {
    Start("kuaishou");
    Walk("kuaishou", FailuresToTheBottom(27));
    Walk("kuaishou", {{false, 60, 24},
                      {false, 1, 27},
                      {false, 120, 24},
                      {true, 1, 20},
                      {false, 1, 21},
                      {false, 1, 22},
                      {false, 1, 23},
                      {false, 60, 20}});
}

// A unit that never answers is cleaned up after 15 s and counts as a failure.
TEST_F(ADSourceWaterfall, AnUnansweredLoadIsCleanedUpAfterFifteenSeconds) {
    ads.StartNetwork("ylh");
    ads.StartNetwork("kuaishou");
    ads.Wait(5);
    ads.Wait(14.5);
    EXPECT_THAT(ads.UnitsSent("ylh", "AD_Clean"), IsEmpty());
    ads.Wait(0.5);
    EXPECT_THAT(ads.UnitsSent("ylh", "AD_Clean"), ElementsAre(0));
    EXPECT_THAT(ads.UnitsSent("kuaishou", "AD_Clean"), ElementsAre(0));
    EXPECT_THAT(ads.Marks(), ElementsAre("ylh ad load overtime", "kuaishou ad load overtime"));
    ads.Wait(1);
    EXPECT_THAT(ads.UnitsSent("ylh", "AD_Load"), ElementsAre(0, 5));
    ads.NoFill("ylh", 5);
    ads.Wait(1);
    EXPECT_THAT(ads.UnitsSent("ylh", "AD_Load"), ElementsAre(0, 5, 10))
        << "the timer of the next load runs afresh";
}

// A unit's message must carry its id as the third field: shorter ones, or another unit's,
// change nothing, and the load still times out.
TEST_F(ADSourceWaterfall, AMessageThatNamesNoUnitIsIgnored) {
    Start("ylh");
    const std::string top = ADFixture::UnitId("ylh", 0);
    for (const std::string& message :
         {std::string("ylh;AD_Load_Success"), std::string("ylh;AD_Load_Cached"),
          std::string("ylh;AD_Error"), "kuaishou;AD_Load_Cached;" + top,
          "ylh;AD_Load_Cached;" + top + "0"}) {
        ads.Answer(message);
    }
    EXPECT_EQ(ads.Ads().GetRewardADState(), td::Eu_ADState::NoAD);
    ads.Wait(15);
    EXPECT_THAT(ads.UnitsSent("ylh", "AD_Clean"), ElementsAre(0));
}

// A stored YLH video is asked after every five minutes whether it has expired; one that has is
// no longer offered.
TEST_F(ADSourceWaterfall, AStoredYLHVideoIsCheckedForExpiryEveryFiveMinutes) {
    Start("ylh");
    ads.Fill("ylh", 0);
    ads.Wait(300);
    EXPECT_THAT(ads.UnitsSent("ylh", "AD_CheckIsExpired"), ElementsAre(0))
        << "only the stored unit is asked";
    ads.Wait(300);
    EXPECT_THAT(ads.UnitsSent("ylh", "AD_CheckIsExpired"), ElementsAre(0, 0));
    EXPECT_EQ(ads.CountSent("kuaishou", "AD_CheckIsExpired"), 0);
    ads.Answer("ylh;AD_Expired;" + ADFixture::UnitId("ylh", 0));
    EXPECT_EQ(ads.Ads().GetRewardADState(), td::Eu_ADState::NoAD);
    ads.Wait(300);
    EXPECT_EQ(ads.CountSent("ylh", "AD_CheckIsExpired"), 2);
}

// Torn down, the ads say nothing more to the plug-ins: the expiry checks, the load timers and
// the retries all end with the interface, and messages reach nothing.
TEST_F(ADSourceWaterfall, ATornDownInterfaceSendsNothingMore) {
    ads.StartNetwork("ylh");
    ads.Answer("kuaishou;AD_Init_Result;0");
    ads.Wait(5);
    ads.Fill("ylh", 0);
    ads.Game().GetEngine().GetScene().Destroy(ads.Ads().GetGameObject());
    ads.Game().StepFrames(1);
    ads.ForgetCalls();
    ads.Answer("kuaishou;AD_Load_Fail;" + ADFixture::UnitId("kuaishou", 0));
    ads.Wait(900);
    EXPECT_THAT(ads.Calls(), IsEmpty());
    EXPECT_EQ(td::ADInterface_CN::Instance(), nullptr);
}

} // namespace
