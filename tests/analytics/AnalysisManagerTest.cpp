/*
 * Tests analytics from the outside, by what the fake service receives, what the save holds and
 * what the log shows. A test arranges the clock, the network, the save or the service, then calls
 * Start, which makes the manager; records are read back from the service or, when they could not
 * leave, from the backlog in the save. Game and service outlive the manager, so another Start
 * plays the next run on the same install. Fields are joined by "|" and records by ";", and several
 * tests rest on these two separators.
 */
#include "analytics/AnalysisManager.h"

#include "core/MarkReport.h"
#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "gamesupport/FakeAnalysisService.h"
#include "gamesupport/GameFixture.h"
#include "persistence/SaveData.h"
#include "persistence/TestVer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using support::FakeAnalysisService;
using support::FieldsOf;
using support::GameFixture;
using support::RecordsOf;
using td::AnalysisManager;
using td::Eu_FX;
using testing::ElementsAre;
using testing::HasSubstr;

// A game held before the privacy consent, so that the boot has made no analytics of its own,
// and the outside service the analytics it starts talk to. Each start is one run of the game
// on the same device and save.
class Analytics {
public:
    explicit Analytics(GameFixture::Options options = {})
        : game(std::move(options)) {}

    AnalysisManager& Start() {
        // Destroys the old manager before the new one is built. The assignment alone would build
        // the new one first, while the old one was still running.
        manager.reset();
        manager = std::make_unique<AnalysisManager>(AnalysisManager::Setup{
            .testDeviceIds = testDeviceIds, .makeInterface = service.Factory()});
        return *manager;
    }
    void Stop() { manager.reset(); }

    void SetOnline(bool online) {
        game.Device().SetInternetReachability(
            online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                   : engine::NetworkReachability::NotReachable);
    }
    void SetLocalTime(const engine::DateTime& time) {
        game.GetEngine().GetClock().SetWallClock(time.ToWallClock());
    }
    // The records that wait in the save, split out of the one string they are stored in.
    std::vector<std::string> Backlog() { return RecordsOf(game.Save().GetString(Eu_FX::saveData)); }
    // The texts of the diagnostic records the service has taken.
    std::vector<std::string> SentMessages() const {
        std::vector<std::string> texts;
        for (const std::string& record : service.Records()) {
            const std::vector<std::string> fields = FieldsOf(record);
            // The fields run name, number, time and then the parameters, so the text of a
            // diagnostic is field 3.
            if (fields[0] == "SendMsg") texts.push_back(fields.at(3));
        }
        return texts;
    }

    // The manager is declared last and so destroyed first, while the game and the service it works
    // with still exist.
    GameFixture game;
    FakeAnalysisService service;
    // Handed over by Start, so a test has to fill them in before it calls that.
    std::array<std::string, 2> testDeviceIds;
    std::unique_ptr<AnalysisManager> manager;
};

// A started game whose first-open record has already gone out, so that every test sees only
// the records it makes.
class OnlineAnalytics : public Analytics {
public:
    OnlineAnalytics()
        : Analytics({.savedBeforeBoot = {{Eu_FX::firstOpen, "1"}}}) {
        // With firstOpen already "1", this start makes no record and takes no number: the first
        // record a test makes is number 1, unless it sets the count itself.
        Start();
    }
};

TEST(AnalysisManager, TheFirstRecordOfAnInstallSaysWhatDeviceItIsOn) {
    Analytics analytics;
    // Set before Start, because the first-open record is made and timed during it. The single
    // digits show that nothing is padded: five past nine and two seconds is written 9:5:2.
    analytics.SetLocalTime({2024, 3, 7, 9, 5, 2});
    analytics.Start();
    const engine::Application& device = analytics.game.Device();
    const std::string expected = "onFirstOpenGame|1|2024/3/7 9:5:2|ChineseSimplified|" +
                                 std::to_string(device.ScreenWidth()) + "|" +
                                 std::to_string(device.ScreenHeight()) + "|" +
                                 std::string(td::TestVerName(td::TestVer::Instance()->Version));
    EXPECT_THAT(analytics.service.Records(), ElementsAre(expected));
    EXPECT_EQ(analytics.game.Save().GetString(Eu_FX::firstOpen), "1");

    analytics.Start();
    EXPECT_EQ(analytics.service.Records().size(), 1u) << "once per install, not per start";
}

// Numbered on from the install's count, timed by the local clock without leading zeros, and
// each parameter behind its own "|".
TEST(AnalysisManager, RecordsCarryTheirNumberTheLocalTimeAndTheirParameters) {
    OnlineAnalytics analytics;
    // The count is raised before it is written: 41 in the save makes the first record 42, and the
    // nine calls below end at 50.
    analytics.game.Save().SetInt(Eu_FX::analysisID, 41);
    // Stage 6 and level 12 come back in the OnADStart record, ahead of the call's own arguments:
    // 6|12|3|MoreMoney|ylh.
    analytics.game.Save().SetInt(Eu_FX::stageID, 6);
    analytics.game.Save().SetInt(Eu_FX::Level, 12);
    analytics.SetLocalTime({2025, 11, 30, 23, 59, 9});
    AnalysisManager& manager = *analytics.manager;

    manager.OnOpenGame("LoginPass");
    manager.ShortRestart();
    manager.OnApplication("Pause_True");
    manager.OnADStart(3, td::Eu_ADType::MoreMoney, "ylh");
    manager.OnADResult(3, td::Eu_PlayADState::Failed_TimeTooShort);
    manager.OnNoAD(td::Eu_ADType::UpgradeLV);
    manager.OnADSDKInitSucess("kuaishou");
    manager.OnUserRate(4);
    manager.OnUserVaildRate();

    EXPECT_THAT(analytics.service.Records(),
                ElementsAre("OnOpenGame|42|2025/11/30 23:59:9|LoginPass",
                            "ShortRestart|43|2025/11/30 23:59:9",
                            "OnApplication|44|2025/11/30 23:59:9|Pause_True",
                            "OnADStart|45|2025/11/30 23:59:9|6|12|3|MoreMoney|ylh",
                            "OnADResult|46|2025/11/30 23:59:9|3|Failed_TimeTooShort",
                            "OnNoAD|47|2025/11/30 23:59:9|UpgradeLV",
                            "OnADSDKInitSucess|48|2025/11/30 23:59:9|kuaishou",
                            "OnUserRate|49|2025/11/30 23:59:9|4",
                            "OnUserVaildRate|50|2025/11/30 23:59:9"));
}

TEST(AnalysisManager, AFirstStartOfflineKeepsItsRecordForTheNextStartsFirstBatch) {
    Analytics analytics;
    analytics.SetOnline(false);
    analytics.Start();
    const std::vector<std::string> kept = analytics.Backlog();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_THAT(kept[0], testing::StartsWith("onFirstOpenGame|1|"));
    analytics.Stop();

    analytics.SetOnline(true);
    // Holds back the client's ready call until BecomeReady, so that a new record is made while the
    // kept one still waits. The two must then leave in one batch, the older first.
    analytics.service.StartLate();
    analytics.Start();
    analytics.manager->OnOpenGame("PpPass,AnalysisStart");
    analytics.service.BecomeReady();

    const std::vector<std::string> batches = analytics.service.Batches();
    ASSERT_EQ(batches.size(), 1u);
    const std::vector<std::string> records = RecordsOf(batches[0]);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], kept[0]);
    EXPECT_THAT(records[1], testing::EndsWith("|PpPass,AnalysisStart"));
    // Asks for no stored text at all, which is more than an empty backlog.
    EXPECT_EQ(analytics.game.Save().StoredText(Eu_FX::saveData), std::nullopt);
}

// The client may fail to take a batch; its records are not lost, and leave whole, with the
// ones made since, once a client takes them.
TEST(AnalysisManager, ARefusedBatchStaysInTheSaveAndGoesOutAtTheNextStart) {
    Analytics analytics;
    analytics.service.SetRefusing(true);
    analytics.Start();
    analytics.manager->OnOpenGame("LoginPass");
    EXPECT_EQ(analytics.service.Attempts(), 2)
        << "once when the client started, once for the record";
    const std::vector<std::string> kept = analytics.Backlog();
    // The first-open record made by Start and the LoginPass one: both refusals left the backlog
    // whole.
    ASSERT_EQ(kept.size(), 2u);
    analytics.Stop();

    analytics.service.SetRefusing(false);
    analytics.Start();
    // One batch, in the order the records were made. This start adds no record of its own, since
    // the first one already marked the install as opened.
    EXPECT_THAT(analytics.service.Batches(), ElementsAre(kept[0] + ";" + kept[1]));
    EXPECT_EQ(analytics.game.Save().StoredText(Eu_FX::saveData), std::nullopt);
}

TEST(AnalysisManager, WithoutAClientEveryRecordWaitsInTheBacklog) {
    Analytics analytics;
    // Start is bypassed because it would pass in the service's factory; this setup names none. The
    // two records expected below are the first-open one and LoginPass.
    analytics.manager = std::make_unique<AnalysisManager>(AnalysisManager::Setup{});
    analytics.manager->OnOpenGame("LoginPass");
    EXPECT_EQ(analytics.Backlog().size(), 2u);
}

// A device that never gets online must not fill its save without end: the newest records stay,
// and the log says once that older ones went.
TEST(AnalysisManager, TheBacklogKeepsTheNewestThousandRecords) {
    // Makes old1;old2 and so on up to old1000, exactly the limit, so that the very next record is
    // the first to push one out.
    std::string stored = "old1";
    for (int i = 2; i <= 1000; ++i) stored += ";old" + std::to_string(i);
    // The firstOpen mark keeps Start from adding a record, which would already drop old1 before
    // the first check.
    Analytics analytics({.savedBeforeBoot = {{Eu_FX::firstOpen, "1"}, {Eu_FX::saveData, stored}}});
    analytics.SetOnline(false);
    analytics.Start();
    EXPECT_EQ(analytics.Backlog().size(), 1000u);

    for (const char* step : {"one", "two", "three"}) analytics.manager->OnOpenGame(step);

    const std::vector<std::string> kept = analytics.Backlog();
    ASSERT_EQ(kept.size(), 1000u);
    EXPECT_THAT(kept.back(), testing::EndsWith("|three"));
    // Three records past the limit cost the three oldest: old4 to old1000 are 997, and the three
    // new ones make 1000 again.
    EXPECT_EQ(std::count(kept.begin(), kept.end(), "old1"), 0);
    EXPECT_EQ(std::count(kept.begin(), kept.end(), "old1000"), 1);
    const std::vector<std::string> errors =
        analytics.game.GetLog().Messages(engine::LogType::Error);
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& line) {
                                return line.find("oldest were dropped") != std::string::npos;
                            }),
              1);
}

TEST(AnalysisManager, AMissingAdIsRecordedAtMostOnceInTenSeconds) {
    struct Case {
        double secondsApart;
        int records;
    };
    // One gap on either side of the ten seconds.
    for (const Case c : {Case{5, 1}, Case{11, 2}}) {
        OnlineAnalytics analytics;
        analytics.manager->OnNoAD(td::Eu_ADType::MoreMoney);
        analytics.game.StepSeconds(c.secondsApart);
        // A different kind of ad on purpose: at 5 seconds it is still left out, so the interval is
        // shared between kinds and not kept for each.
        analytics.manager->OnNoAD(td::Eu_ADType::AutoShoot);
        EXPECT_EQ(analytics.service.Records().size(), static_cast<std::size_t>(c.records))
            << c.secondsApart << " s apart";
    }
}

// Free texts must never split a record or a batch, whichever way they reach analytics.
TEST(AnalysisManager, DiagnosticTextsAreSentWithTheirSeparatorsReplaced) {
    OnlineAnalytics analytics;
    analytics.manager->SendMsg_MarkByData("窗口|错误;第二段");
    // The name and the text are joined by "-", and both separators in the text become "?", which
    // gives EventManager-a?b?c.
    analytics.manager->SendMsg_MarkByEventName("EventManager", "a;b|c");
    // The full-width comma separates nothing and stays; only the ";" is replaced. This mark comes
    // through MarkReport, not by a direct call, and must be treated the same.
    td::MarkReport::Send("UI_Main，不在Hide状态时被调用DoShow;1");
    EXPECT_THAT(analytics.SentMessages(), ElementsAre("窗口?错误?第二段", "EventManager-a?b?c",
                                                      "UI_Main，不在Hide状态时被调用DoShow?1"));
}

TEST(AnalysisManager, EachDiagnosticIsSentOncePerRun) {
    OnlineAnalytics analytics;
    for (int frame = 0; frame < 3; ++frame) {
        analytics.manager->SendMsg_MarkByData("no vaild gem but call ReduceGem");
        // The text is new in every frame, yet only "step 0" goes out: here the event name alone
        // decides what counts as a repeat, while SendMsg_MarkByData goes by its text.
        analytics.manager->SendMsg_MarkByEventName("Laser", "step " + std::to_string(frame));
        analytics.game.StepFrames(1);
    }
    EXPECT_THAT(analytics.SentMessages(),
                ElementsAre("no vaild gem but call ReduceGem", "Laser-step 0"));
    analytics.Start();
    analytics.manager->SendMsg_MarkByData("no vaild gem but call ReduceGem");
    // The service keeps its records across starts, so the two of the first run and the repeated
    // one make three.
    EXPECT_EQ(analytics.SentMessages().size(), 3u) << "a new start is a new run";
}

// Marks are written to the log while no analytics runs, before the consent and after.
TEST(AnalysisManager, MarksReachAnalyticsOnlyWhileItRuns) {
    Analytics analytics;
    td::MarkReport::Send("before");
    analytics.Start();
    td::MarkReport::Send("during");
    analytics.Stop();
    td::MarkReport::Send("after");
    const std::vector<std::string> logged =
        analytics.game.GetLog().Messages(engine::LogType::Warning);
    EXPECT_THAT(logged, testing::Contains("before"));
    EXPECT_THAT(logged, testing::Contains("after"));
    // A mark goes one way or the other: one that analytics takes is not written to the log as a
    // warning too.
    EXPECT_THAT(logged, testing::Not(testing::Contains("during")));
    EXPECT_THAT(analytics.SentMessages(), ElementsAre("during"));
}

TEST(AnalysisManager, FaultLinesOfTheLogAreSentOnceEachWithTheirTrace) {
    OnlineAnalytics analytics;
    // The same error in three frames must come out as one record.
    for (int frame = 0; frame < 3; ++frame) {
        engine::Log::Error("尝试伤害敌人出错，Target为空");
        analytics.game.StepFrames(1);
    }
    engine::Log::Exception("boom", "at Tower::Update");
    // Neither of these two lines may be sent, which is why the count below is two: the repeated
    // error and the exception.
    engine::Log::Warning("a warning is no fault");
    engine::Log::Message("nor is a message");

    const std::vector<std::string> sent = analytics.SentMessages();
    ASSERT_EQ(sent.size(), 2u);
    // Only the start is compared, because the trace after the "_" is not given by the test here;
    // the exception brings its own and is compared whole.
    EXPECT_THAT(sent[0], testing::StartsWith("尝试伤害敌人出错，Target为空_"));
    EXPECT_EQ(sent[1], "boom_at Tower::Update");
}

TEST(AnalysisManager, ALongFaultIsCutToAThousandCharactersOfMessageAndOfTrace) {
    OnlineAnalytics analytics;
    const std::string message = [] {
        std::string text;
        // Each of these characters takes three bytes in UTF-8, so a cut after 1000 bytes would
        // keep 333 of them and split the next. The limit counts characters: 1000 stay, which is
        // 3000 bytes.
        for (int i = 0; i < 1200; ++i) text += "错";
        return text;
    }();
    // The trace is 1003 characters long, so exactly the word "cut" has to go.
    engine::Log::Exception(message, std::string(1000, 't') + "cut");
    std::string expected;
    for (int i = 0; i < 1000; ++i) expected += "错";
    expected += "_" + std::string(1000, 't');
    EXPECT_THAT(analytics.SentMessages(), ElementsAre(expected));
}

// A fault that writes a new text every time must not grow the run's memory without end.
TEST(AnalysisManager, PastAThousandDistinctDiagnosticsNewOnesAreNeitherKeptNorSent) {
    OnlineAnalytics analytics;
    // Every text is distinct, so the repeat filter drops none of them; the last five are held back
    // by the limit alone.
    for (std::size_t i = 0; i < AnalysisManager::kMaxLogRecord + 5; ++i) {
        analytics.manager->SendMsg_MarkByData("mark " + std::to_string(i));
    }
    EXPECT_EQ(analytics.SentMessages().size(), AnalysisManager::kMaxLogRecord);
    // Five marks are turned away, but the log mentions it a single time.
    EXPECT_THAT(analytics.game.GetLog().Messages(engine::LogType::Warning),
                testing::Contains(HasSubstr("no longer kept or sent")).Times(1));
}

TEST(AnalysisManager, ARecordHoldingTheBatchSeparatorIsLoggedAndStillHandedOn) {
    OnlineAnalytics analytics;
    // Unlike the diagnostic texts, a parameter of an ordinary record goes out as it is, so the ";"
    // reaches the batch.
    analytics.manager->OnOpenGame("a;b");
    const std::string record = "OnOpenGame|1|2026/12/23 12:0:0|a;b";
    EXPECT_THAT(analytics.game.GetLog().Messages(engine::LogType::Error),
                testing::Contains("发送分析数据错误，数据内含有;，" + record));
    const std::vector<std::string> batches = analytics.service.Batches();
    EXPECT_THAT(batches, testing::Contains(record));
    // The logged error is itself a fault line and is sent as a diagnostic. Its own ";" and "|" are
    // replaced on the way, so it does not set off the same error again.
    EXPECT_THAT(analytics.SentMessages(),
                ElementsAre(testing::StartsWith("发送分析数据错误，数据内含有?，OnOpenGame?1?")));
}

// The progress check against an edited save: settled once per install, either way.
TEST(AnalysisManager, ProgressBeyondWhatPlayCanExplainIsReportedOnce) {
    struct Case {
        int level;
        int atkLv;
        bool settled;
        // Over this start and the next, when the attack level has gone up to 40.
        std::vector<std::string> reported;
    };
    // The expected level is 1 in every case, so 8 levels are within reach.
    const Case cases[] = {
        {3, 5, true, {"玩家可能作弊，3，8，5，4，250"}},   // 5 + 4 > 8: reported, never again
        {9, 5, true, {}},                                  // the level ran ahead: settled silently
        {3, 4, false, {"玩家可能作弊，3，8，40，4，250"}}, // 4 + 4 is within reach: checked again
    };
    for (const Case& c : cases) {
        OnlineAnalytics analytics;
        td::SaveData& save = analytics.game.Save();
        save.SetInt(Eu_FX::ExpectMaxLevel, 1);
        save.SetInt(Eu_FX::Level, c.level);
        save.SetInt(Eu_FX::AtkLv, c.atkLv);
        save.SetInt(Eu_FX::SkillLv, 4);
        // The report lists the level, the levels within reach, the attack level, the skill level
        // and the money, in that order: 3，8，5，4，250 in the first case.
        save.SetInt(Eu_FX::Money, 250);
        analytics.manager->OnStageStart(false);
        // The verdict is kept in the save under this key: 1 once the check is settled, 0 while it
        // stays open.
        EXPECT_EQ(save.GetInt(Eu_FX::IsRedPoint), c.settled ? 1 : 0) << "level " << c.level;

        // Now 40 + 4 is far beyond 8 in all the cases, so a check that was still open has to
        // report. Only the third case does, and its text carries the 40.
        save.SetInt(Eu_FX::AtkLv, 40);
        // The second check is made by a new manager, so it is the save that must carry the verdict
        // over.
        analytics.Start();
        analytics.manager->OnStageStart(false);
        EXPECT_EQ(analytics.SentMessages(), c.reported) << "level " << c.level;
    }
}

TEST(AnalysisManager, AStageIsRecordedWithItsSkillUsesAndCountedWhenTheMenuReturns) {
    OnlineAnalytics analytics;
    td::SaveData& save = analytics.game.Save();
    save.SetInt(Eu_FX::Level, 6);
    save.SetInt(Eu_FX::AtkLv, 3);
    save.SetInt(Eu_FX::SkillLv, 2);
    save.SetString(Eu_FX::StageSpawnEnemyID, "1,2,5");
    AnalysisManager& manager = *analytics.manager;
    for (int stage = 0; stage < 2; ++stage) {
        // Only the second round passes true, which ends its start record with True instead of
        // False.
        manager.OnStageStart(stage == 1);
        analytics.game.StepSeconds(3.5);
        manager.OnUseSkill(td::Eu_SkillName::Laser);
        analytics.game.StepSeconds(14);
        manager.OnUseSkill(td::Eu_SkillName::FingerSlash);
        // Each use is written as whole seconds into the stage and the skill's number, with "_"
        // between uses. 3.5 becomes 3, and 3.5 + 14 = 17.5 becomes 17: cut, not rounded. The
        // progress is cut too: 13/14 is 92.86 percent and is recorded as 92. The second round
        // gives the same text, so the time and the list start over with each stage.
        manager.OnStageResult(td::Eu_StageResult::Win, 13.0f / 14);
        manager.OnOpenUIMenu();
        // The menu opens twice after each result, but the stage counts once: stageID ends at 2,
        // not at 4.
        manager.OnOpenUIMenu();
    }
    std::vector<std::string> stages;
    for (const std::string& record : analytics.service.Records()) {
        std::vector<std::string> fields = FieldsOf(record);
        // Removes fields 1 and 2, the number and the time, since the end of the range is not
        // included; what stays depends only on the stages.
        fields.erase(fields.begin() + 1, fields.begin() + 3);
        std::string joined = fields[0];
        for (std::size_t i = 1; i < fields.size(); ++i) joined += "|" + fields[i];
        stages.push_back(joined);
    }
    EXPECT_THAT(stages,
                ElementsAre("onStageStart|0|6|3|2|0|1,2,5|False", "onStageResult|0|Win|92|3,2_17,5",
                            "onStageStart|1|6|3|2|0|1,2,5|True",
                            "onStageResult|1|Win|92|3,2_17,5"));
    EXPECT_EQ(save.GetInt(Eu_FX::stageID), 2);
}

TEST(AnalysisManager, NothingLeavesATestDevice) {
    Analytics analytics({.deviceUniqueIdentifier = "0123456789abcdef0123456789abcdef"});
    // The device's own identifier stands second, so a check of the first entry alone would miss
    // it.
    analytics.testDeviceIds = {"ffffffffffffffffffffffffffffffff",
                               "0123456789abcdef0123456789abcdef"};
    AnalysisManager& manager = analytics.Start();
    manager.OnOpenGame("LoginPass");
    manager.SendMsg_MarkByData("窗口错误");

    EXPECT_TRUE(manager.IsTestDevice);
    EXPECT_EQ(analytics.service.ClientsMade(), 0);
    // Nothing is kept for later either; a record left in the backlog could still go out at a later
    // start.
    EXPECT_EQ(analytics.game.Save().StoredText(Eu_FX::saveData), std::nullopt);
    const std::vector<std::string> lines =
        analytics.game.GetLog().Messages(engine::LogType::Message);
    EXPECT_THAT(lines, testing::Contains("测试模式，不发送分析数据"));
    // The record is still built and written to the log, where it can be read without a service.
    EXPECT_THAT(lines, testing::Contains(testing::AllOf(testing::StartsWith("发送分析数据，源 "),
                                                        HasSubstr("OnOpenGame|"))));
    // A diagnostic ends up in the log as an error, under the name of the method that took it.
    EXPECT_THAT(analytics.game.GetLog().Messages(engine::LogType::Error),
                testing::Contains("SendMsg_MarkByData，窗口错误"));
}

// A headless device reports no identifier; unset test-device ids must not take it for one.
TEST(AnalysisManager, AnEmptyTestDeviceIdNamesNoDevice) {
    Analytics analytics;
    EXPECT_FALSE(analytics.Start().IsTestDevice);
    // One client was made, so this start went the ordinary way; a test device gets none.
    EXPECT_EQ(analytics.service.ClientsMade(), 1);
}

} // namespace
