#include "services/ADManager.h"

#include "engine/Time.h"
#include "gamesupport/AnalyticsRecords.h"
#include "gamesupport/GameFixture.h"
#include "localisation/LanguageManager.h"
#include "persistence/SaveData.h"
#include "platform/Platform.h"
#include "services/ADInterface.h"
#include "services/OddsManager.h"
#include "ui/UILayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using support::GameFixture;
using td::ADManager;
using td::Eu_ADResult;
using td::Eu_ADShowReport;
using td::Eu_ADState;
using td::Eu_ADType;
using td::Eu_FX;
using td::Eu_TextID;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The channel's ads as a test plays them: ready or not, and the reports of a showing sent when
// the test says.
class ScriptedADInterface final : public td::ADInterface {
public:
    void Init(ReportCallback callback) override { report = std::move(callback); }
    Eu_ADState GetRewardADState() override { return ready ? Eu_ADState::HaveAD : Eu_ADState::NoAD; }
    void ShowRewardAD(int ADID, Eu_ADType /*type*/) override { shownIds.push_back(ADID); }
    bool CheckUMPPass(bool /*showTips*/) override { return true; }
    void OnPslChange(bool isPslEnable) override { pslChanges.push_back(isPslEnable); }

    bool ready = true;
    ReportCallback report;
    std::vector<int> shownIds;
    std::vector<bool> pslChanges;
};

// A headless game past the consent with an ad manager over the scripted ads; the tips it shows
// and the verdicts its callers hear are kept.
class ADManagerFixture {
public:
    explicit ADManagerFixture(bool permissionRequested = true)
        : game(Options(permissionRequested)) {
        // The boot brings up the texts and analytics in the first frame; the ads are tried
        // without a login.
        game.StepFrames(1);
        GameFixture::PutLoginWaitAway();
        manager = std::make_unique<ADManager>(ADManager::Setup{
            .getADInterface = [this]() -> td::ADInterface& { return ads; },
            .showTips =
                [this](const std::string& text, int offset) {
                    tips.push_back(text);
                    tipOffsets.push_back(offset);
                },
        });
    }

    static GameFixture::Options Options(bool permissionRequested) {
        GameFixture::Options options{.privacyAccepted = true};
        if (permissionRequested) options.savedBeforeBoot[Eu_FX::PermissionRequested] = "1";
        return options;
    }

    void Show(Eu_ADType type = Eu_ADType::MoreMoney, int tipsOffset = 0) {
        manager->ReAD_Show(
            type, [this](Eu_ADResult result) { verdicts.push_back(result); }, tipsOffset);
    }
    // The network reports, and the manager takes it up at its own pace.
    void Report(Eu_ADShowReport report) {
        ads.report(report);
        game.StepSeconds(0.2);
    }
    void Wait(double seconds) { game.StepSeconds(seconds); }
    // `Shown` comes at once; the reports after it come once `watched` seconds have passed since
    // the request.
    void WatchAndReport(const std::vector<Eu_ADShowReport>& reports, double watched) {
        const double requested = engine::Time::TimeSinceStart();
        for (const Eu_ADShowReport report : reports) {
            if (report != Eu_ADShowReport::Shown) {
                Wait(requested + watched - engine::Time::TimeSinceStart());
            }
            Report(report);
        }
    }

    static std::string Text(Eu_TextID id) { return td::LanguageManager::Instance()->GetString(id); }
    std::vector<std::string> Records(const std::string& event) {
        game.StepFrames(1);
        return support::ParametersOf(game.Save(), event);
    }

    GameFixture game;
    ScriptedADInterface ads;
    std::unique_ptr<ADManager> manager;
    std::vector<std::string> tips;
    std::vector<int> tipOffsets;
    std::vector<Eu_ADResult> verdicts;
};

// Every way a showing can end comes to one verdict for the caller, with its tip and its record;
// reports after the verdict change nothing, and only a full watch raises the offer's odds.
TEST(ADManager, EachShowingEndsInOneVerdictWithItsTipAndRecord) {
    struct Case {
        const char* name;
        std::vector<Eu_ADShowReport> reports;
        // Seconds from the request to the last report.
        double watched;
        Eu_ADResult verdict;
        std::optional<Eu_TextID> tip;
        const char* recorded;
    };
    using R = Eu_ADShowReport;
    const std::vector<Case> cases = {
        {"watched", {R::Shown, R::Sucess, R::Close}, 12, Eu_ADResult::Sucess, {}, "1|Sucess"},
        {"too short",
         {R::Shown, R::Sucess, R::Close},
         8,
         Eu_ADResult::TimeTooShort,
         Eu_TextID::failedShow,
         "1|Failed_TimeTooShort"},
        {"never shown",
         {R::Sucess},
         12,
         Eu_ADResult::NoEnterShown,
         Eu_TextID::failedShow,
         "1|Failed_NoEnterShowing"},
        {"failed",
         {R::Shown, R::Failed, R::Close},
         3,
         Eu_ADResult::Failed,
         Eu_TextID::failedShow,
         "1|Failed"},
        {"skipped", {R::Shown, R::Skip, R::Close}, 5, Eu_ADResult::Skip, {}, "1|Skip"},
        {"closed",
         {R::Shown, R::Close},
         5,
         Eu_ADResult::CloseWithouResult,
         {},
         "1|CloseWithouResult"},
        {"over time",
         {R::Shown, R::Overtime},
         60,
         Eu_ADResult::Failed,
         Eu_TextID::failedShow,
         "1|Failed"},
        {"failed after success",
         {R::Shown, R::Sucess, R::Failed, R::Close},
         12,
         Eu_ADResult::Sucess,
         {},
         "1|Sucess"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ADManagerFixture ad;
        const int odds = ad.game.Save().GetInt(Eu_FX::ADOdds_MoreMoney);
        ad.Show(Eu_ADType::MoreMoney, 1);
        ad.WatchAndReport(c.reports, c.watched);
        EXPECT_THAT(ad.verdicts, ElementsAre(c.verdict));
        if (c.tip) {
            EXPECT_THAT(ad.tips, ElementsAre(ADManagerFixture::Text(*c.tip)));
            EXPECT_THAT(ad.tipOffsets, ElementsAre(1));
        } else {
            EXPECT_THAT(ad.tips, IsEmpty());
        }
        EXPECT_THAT(ad.Records("OnADResult"), ElementsAre(c.recorded));
        const int raised = c.verdict == Eu_ADResult::Sucess ? td::OddsManager::OddsChange : 0;
        EXPECT_EQ(ad.game.Save().GetInt(Eu_FX::ADOdds_MoreMoney), odds + raised);
    }
}

// The reward needs ten seconds from the request to the report of the end, as handled.
TEST(ADManager, AWatchShorterThanTenSecondsEarnsNothing) {
    struct Case {
        double watched;
        Eu_ADResult verdict;
    };
    // A report is handled 0.1 s and the rest of its frame after it comes.
    for (const Case c : {Case{9.7, Eu_ADResult::TimeTooShort}, Case{9.95, Eu_ADResult::Sucess}}) {
        SCOPED_TRACE(c.watched);
        ADManagerFixture ad;
        ad.Show();
        ad.WatchAndReport({Eu_ADShowReport::Shown, Eu_ADShowReport::Sucess}, c.watched);
        EXPECT_THAT(ad.verdicts, ElementsAre(c.verdict));
    }
}

// Without a network or a ready video the caller hears so at once, with a tip, and nothing is
// shown; only a missing video is recorded.
TEST(ADManager, NoVideoOrNoNetworkIsToldAtOnce) {
    {
        ADManagerFixture ad;
        ad.ads.ready = false;
        ad.Show(Eu_ADType::UpgradeLV, 1);
        EXPECT_THAT(ad.verdicts, ElementsAre(Eu_ADResult::NoAD));
        EXPECT_THAT(ad.tips, ElementsAre(ADManagerFixture::Text(Eu_TextID::noADSTips)));
        EXPECT_THAT(ad.Records("OnNoAD"), ElementsAre("UpgradeLV"));
        EXPECT_THAT(ad.ads.shownIds, IsEmpty());
    }
    {
        ADManagerFixture ad;
        ad.game.Device().SetInternetReachability(engine::NetworkReachability::NotReachable);
        EXPECT_EQ(ad.manager->ReAD_GetState(), Eu_ADState::NoNet);
        ad.Show();
        EXPECT_THAT(ad.verdicts, ElementsAre(Eu_ADResult::NoNet));
        EXPECT_THAT(ad.tips, ElementsAre(ADManagerFixture::Text(Eu_TextID::networkTips)));
        EXPECT_THAT(ad.Records("OnNoAD"), IsEmpty());
        EXPECT_THAT(ad.ads.shownIds, IsEmpty());
    }
}

// Input is held back while a video starts, up to ten seconds, and given back at its first
// report; a second request meanwhile hears Playing, and the first still gets its verdict.
TEST(ADManager, AStartingVideoBlocksInputAndTurnsASecondRequestAway) {
    ADManagerFixture ad;
    td::UILayer& layer = *td::UILayer::Instance();
    ad.Show();
    EXPECT_TRUE(layer.IsBlocking());
    EXPECT_TRUE(ad.manager->IsADPlaying());
    std::vector<Eu_ADResult> second;
    ad.manager->ReAD_Show(
        Eu_ADType::UpgradeLV, [&second](Eu_ADResult result) { second.push_back(result); }, 1);
    EXPECT_THAT(second, ElementsAre(Eu_ADResult::Playing));
    ad.Report(Eu_ADShowReport::Shown);
    EXPECT_FALSE(layer.IsBlocking());
    ad.WatchAndReport({Eu_ADShowReport::Sucess}, 11);
    EXPECT_THAT(ad.verdicts, ElementsAre(Eu_ADResult::Sucess));
    EXPECT_THAT(second, ElementsAre(Eu_ADResult::Playing));
    EXPECT_THAT(ad.ads.shownIds, ElementsAre(1));
}

// Attempts are numbered across runs from the save, the first of an install being 1.
TEST(ADManager, AttemptsAreNumberedFromTheSave) {
    ADManagerFixture ad;
    for (int attempt = 0; attempt < 3; ++attempt) {
        ad.Show();
        ad.WatchAndReport({Eu_ADShowReport::Shown, Eu_ADShowReport::Skip}, 3);
    }
    EXPECT_THAT(ad.ads.shownIds, ElementsAre(1, 2, 3));
    EXPECT_EQ(ad.game.Save().GetInt(Eu_FX::ADID), 3);
}

// The install's first request makes the one permission request and waits for the ads it
// brings: the video plays once one is ready, and no second request is ever made.
TEST(ADManager, TheFirstRequestOfAnInstallWaitsForThePermissionStep) {
    ADManagerFixture ad(false);
    EXPECT_FALSE(ad.manager->HasADInterface());
    ad.Show();
    EXPECT_THAT(ad.verdicts, IsEmpty());
    EXPECT_EQ(ad.game.Save().GetInt(Eu_FX::PermissionRequested), 1);
    const auto& requests = td::Platform::Instance()->GetPermissions().Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_THAT(requests[0], ElementsAreArray(ADManager::kPermissions));
    ad.Wait(ADManager::kPermissionWait + 0.1);
    EXPECT_TRUE(ad.manager->HasADInterface());
    EXPECT_THAT(ad.ads.shownIds, ElementsAre(1));
    ad.manager->OnStageWinClose();
    EXPECT_EQ(requests.size(), 1u);
}

// When no video comes while a start may last, the first request hears NoAD after all.
TEST(ADManager, TheFirstRequestGivesUpWhenNoVideoComes) {
    ADManagerFixture ad(false);
    ad.ads.ready = false;
    ad.Show();
    ad.Wait(ADManager::kInputBlockTime - 1);
    EXPECT_THAT(ad.verdicts, IsEmpty());
    ad.Wait(1.1);
    EXPECT_THAT(ad.verdicts, ElementsAre(Eu_ADResult::NoAD));
    EXPECT_FALSE(td::UILayer::Instance()->IsBlocking());
}

// The personalised-ads switch flips only once the permission step has brought the ads.
TEST(ADManager, ThePersonalisedAdsSwitchWaitsForThePermissionStep) {
    ADManagerFixture ad(false);
    ad.manager->ChangePsl();
    EXPECT_EQ(ad.game.Save().GetInt(Eu_FX::IsPslEnable), 1);
    EXPECT_EQ(td::Platform::Instance()->GetPermissions().Requests().size(), 1u);
    ad.Wait(ADManager::kPermissionWait + 0.1);
    ad.manager->ChangePsl();
    ad.manager->ChangePsl();
    EXPECT_EQ(ad.game.Save().GetInt(Eu_FX::IsPslEnable), 1);
    EXPECT_THAT(ad.ads.pslChanges, ElementsAre(false, true));
}

} // namespace
