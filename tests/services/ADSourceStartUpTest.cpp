#include "engine/Application.h"
#include "gamesupport/ADFixture.h"
#include "services/ADInterface_CN.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using support::ADFixture;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Both networks are asked to start at once; a network that says yes loads its top unit 5 s
// later, and says so to analytics once.
TEST(ADSourceStartUp, ANetworkThatStartsLoadsItsTopUnitFiveSecondsLater) {
    ADFixture ads;
    ads.StartAds();
    EXPECT_EQ(ads.CountSent("ylh", "AD_Init"), 1);
    EXPECT_EQ(ads.CountSent("kuaishou", "AD_Init"), 1);
    EXPECT_EQ(ads.Calls().front().param, "") << "the start-up carries no argument";

    ads.StartNetwork("ylh");
    ads.StartNetwork("kuaishou");
    ads.Wait(4.5);
    EXPECT_THAT(ads.UnitsSent("ylh", "AD_Load"), IsEmpty());
    ads.Wait(0.5);
    EXPECT_THAT(ads.UnitsSent("ylh", "AD_Load"), ElementsAre(0));
    EXPECT_THAT(ads.UnitsSent("kuaishou", "AD_Load"), ElementsAre(0));
    EXPECT_THAT(ads.Records("OnADSDKInitSucess"), ElementsAre("ylh", "kuaishou"));
    EXPECT_THAT(ads.Marks(), IsEmpty());
}

// A network may confirm its start-up twice; the second must not start a second chain of loads.
TEST(ADSourceStartUp, ASecondSuccessChangesNothing) {
    ADFixture ads;
    ads.StartAds();
    ads.StartNetwork("ylh");
    ads.Wait(3);
    ads.StartNetwork("ylh");
    ads.Wait(10);
    EXPECT_THAT(ads.UnitsSent("ylh", "AD_Load"), ElementsAre(0));
    EXPECT_THAT(ads.Records("OnADSDKInitSucess"), ElementsAre("ylh"));
}

// A refused start-up is asked again after 5 s, doubled each time, but never after more than five
// minutes: the doubling would otherwise overflow after a day of refusals.
TEST(ADSourceStartUp, ARefusedStartUpIsRetriedLaterEachTimeUpToFiveMinutes) {
    const struct Case {
        const char* answer;
        double wait;
    } cases[] = {
        {"kuaishou;AD_Init_Result;0;no config", 5}, {"kuaishou;AD_Init_Result;0", 10},
        {"kuaishou;AD_Init_Result;0", 20},          {"kuaishou;AD_Init_Result;0", 40},
        {"kuaishou;AD_Init_Result;0", 80},          {"kuaishou;AD_Init_Result;0", 160},
        {"kuaishou;AD_Init_Result;0", 300},         {"kuaishou;AD_Init_Result;0", 300},
    };
    ADFixture ads;
    ads.StartAds();
    int inits = 1;
    for (const Case& c : cases) {
        ads.Answer(c.answer);
        ads.Wait(c.wait - 1);
        EXPECT_EQ(ads.CountSent("kuaishou", "AD_Init"), inits) << "too early, after " << c.wait;
        ads.Wait(1);
        EXPECT_EQ(ads.CountSent("kuaishou", "AD_Init"), ++inits) << "after " << c.wait;
    }
    EXPECT_THAT(ads.Marks(), ElementsAre("ks init fail, no config", "ks init fail, noReason",
                                         "ylh Init over time"))
        << "each text once a run";
    EXPECT_EQ(ads.CountSent("ylh", "AD_Init"), 1) << "the other network is not asked again";

    ads.StartNetwork("kuaishou");
    ads.Wait(5);
    EXPECT_THAT(ads.UnitsSent("kuaishou", "AD_Load"), ElementsAre(0));
}

// An unanswered start-up is only reported; the network is not asked again and never loads.
TEST(ADSourceStartUp, AnUnansweredStartUpIsReportedAfterTenSecondsAndNotRetried) {
    ADFixture ads;
    ads.StartAds();
    ads.Wait(9.5);
    EXPECT_THAT(ads.Marks(), IsEmpty());
    ads.Wait(0.5);
    EXPECT_THAT(ads.Marks(), ElementsAre("ylh Init over time", "ks Init over time"));
    ads.Wait(600);
    EXPECT_EQ(ads.Calls().size(), 2u) << "two start-ups and nothing more";
}

// An answer cancels the report of an unanswered start-up.
TEST(ADSourceStartUp, AnAnsweredStartUpIsNotReportedAsUnanswered) {
    ADFixture ads;
    ads.StartAds();
    ads.StartNetwork("ylh");
    ads.Answer("kuaishou;AD_Init_Result;0");
    ads.Wait(12);
    EXPECT_THAT(ads.Marks(), Not(Contains("ylh Init over time")));
    EXPECT_THAT(ads.Marks(), Not(Contains("ks Init over time")));
}

// Without network the start-up waits, asking again every 5 s, and goes out once there is one.
TEST(ADSourceStartUp, WithoutNetworkTheStartUpWaitsForIt) {
    ADFixture ads;
    ads.Game().Device().SetInternetReachability(engine::NetworkReachability::NotReachable);
    ads.StartAds();
    ads.Wait(30);
    EXPECT_THAT(ads.Calls(), IsEmpty());
    EXPECT_THAT(ads.Marks(), IsEmpty()) << "no start-up went out, so none is overdue";
    ads.Game().Device().SetInternetReachability(
        engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    ads.Wait(5);
    EXPECT_EQ(ads.CountSent("ylh", "AD_Init"), 1);
    EXPECT_EQ(ads.CountSent("kuaishou", "AD_Init"), 1);
}

// Messages come from outside: one too short to carry a result, or of another plug-in, or with a
// result that is neither yes nor no, is ignored, never read past its end.
TEST(ADSourceStartUp, AMalformedStartUpAnswerIsIgnored) {
    const char* const answers[] = {
        "ylh;AD_InitResult",
        "ylh",
        "",
        "kuaishou;AD_InitResult;1",
        "ylh;AD_Init_Result;1",
        "ylh;AD_InitResult;yes",
        "YLH;AD_InitResult;1",
    };
    for (const char* answer : answers) {
        ADFixture ads;
        ads.StartAds();
        ads.Answer(answer);
        ads.Wait(20);
        EXPECT_EQ(ads.CountSent("ylh", "AD_Init"), 1) << answer;
        EXPECT_THAT(ads.UnitsSent("ylh", "AD_Load"), IsEmpty()) << answer;
    }
}

} // namespace
