#include "gamesupport/GameFixture.h"
#include "platform/AdNetworkScript.h"
#include "platform/Platform.h"
#include "services/ADInterface_CN.h"
#include "services/Eu_ADShowReport.h"
#include "services/Eu_ADState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using td::Eu_ADShowReport;
using testing::ElementsAre;

struct Report {
    Eu_ADShowReport report;
    double at;
};

// The game's ads over the two simulated networks, end to end: the waterfall's calls go through
// the bridge to the networks on their own thread, and their answers come back through it.
class AdsOnTheNetworks {
public:
    explicit AdsOnTheNetworks(const std::string& changes) {
        td::AdNetworkScripts scripts;
        EXPECT_EQ(scripts.Apply(changes), std::nullopt) << changes;
        td::Platform::Instance()->UseAdNetworks(scripts);
        td::ADInterface_CN::Create().Init([this](Eu_ADShowReport report) {
            reports.push_back({report, game.GetEngine().GetClock().TimeSinceStart()});
        });
    }

    td::ADInterface_CN& Ads() { return *td::ADInterface_CN::Instance(); }
    std::vector<Eu_ADShowReport> Reported() const {
        std::vector<Eu_ADShowReport> kinds;
        for (const Report& report : reports) kinds.push_back(report.report);
        return kinds;
    }

    support::GameFixture game{{.privacyAccepted = true}};
    std::vector<Report> reports;
};

// Both networks start, fill and cache; a video shown plays to its end and pays, at least ten
// seconds after it began, and then closes.
TEST(AdNetworks, AShownVideoPlaysToItsEndAndPays) {
    AdsOnTheNetworks ads("fill=1");
    ads.game.StepSeconds(20);
    ASSERT_EQ(ads.Ads().GetRewardADState(), td::Eu_ADState::HaveAD);
    ads.Ads().ShowRewardAD(1, td::Eu_ADType::MoreMoney);
    ads.game.StepSeconds(30);
    ASSERT_THAT(ads.Reported(), ElementsAre(Eu_ADShowReport::Shown, Eu_ADShowReport::Sucess,
                                            Eu_ADShowReport::Close));
    EXPECT_GE(ads.reports[1].at - ads.reports[0].at, 10);
}

// What the viewer or the network does with a video decides the reports: a skip closes without
// paying, a failure says so, and a video that never ends is given up after a minute.
TEST(AdNetworks, SkipFailAndHangEndTheShowAsTheyShould) {
    struct Case {
        const char* show;
        double wait;
        std::vector<Eu_ADShowReport> reports;
    };
    const Case cases[] = {
        {"skip", 20, {Eu_ADShowReport::Shown, Eu_ADShowReport::Close}},
        {"fail", 20, {Eu_ADShowReport::Failed}},
        {"hang", 61, {Eu_ADShowReport::Overtime}},
    };
    for (const Case& c : cases) {
        AdsOnTheNetworks ads(std::string("fill=1,show=") + c.show);
        ads.game.StepSeconds(20);
        ASSERT_EQ(ads.Ads().GetRewardADState(), td::Eu_ADState::HaveAD) << c.show;
        ads.Ads().ShowRewardAD(1, td::Eu_ADType::MoreMoney);
        ads.game.StepSeconds(c.wait);
        EXPECT_EQ(ads.Reported(), c.reports) << c.show;
    }
}

// A network that never answers its start-up stays silent; the other still serves the ads.
TEST(AdNetworks, ANetworkThatNeverStartsLeavesTheOtherToServe) {
    AdsOnTheNetworks ads("fill=1,ylh.init=none");
    ads.game.StepSeconds(30);
    EXPECT_EQ(ads.Ads().GetRewardADState(), td::Eu_ADState::HaveAD);
    ads.Ads().ShowRewardAD(1, td::Eu_ADType::MoreMoney);
    ads.game.StepSeconds(30);
    EXPECT_THAT(ads.Reported(), testing::Contains(Eu_ADShowReport::Sucess));
}

} // namespace
