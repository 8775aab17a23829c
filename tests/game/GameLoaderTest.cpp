/*
 * Takes the loader through a booted game: the privacy gate, the login, the start and end of
 * stages, the heartbeat and the analytics records. Consent is given in the fixture's options
 * before the boot and takes effect on the first frame, while the login is reported by calling
 * OnLoginSucess directly. The managers are reached through their singletons, so the fixture has to
 * be built before a test asks for them. The fixture's clock starts at 2026-12-23 12:00:00, and the
 * stored heartbeats are chosen against that time. Analytics records are read back from the save.
 */
#include "game/GameLoader.h"

#include "analytics/AnalysisManager.h"
#include "balance/ConfigManager.h"
#include "battle/BattleStage.h"
#include "battle/Enemy.h"
#include "battle/EnemyManager.h"
#include "battle/SFXManager.h"
#include "battle/Tower.h"
#include "engine/Camera.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "gamesupport/AnalyticsRecords.h"
#include "gamesupport/BattleFixture.h"
#include "gamesupport/FakeAnalysisService.h"
#include "gamesupport/GameFixture.h"
#include "persistence/SaveData.h"
#include "persistence/TestVer.h"
#include "services/ADInterface_CN.h"
#include "services/ADManager.h"
#include "services/OddsManager.h"
#include "ui/CameraManager.h"
#include "ui/UILayer.h"
#include "ui/UI_Loading.h"
#include "ui/UI_Resolution.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using support::GameFixture;
using td::Eu_FX;
using td::GameLoader;

// The screen-fitting window adapts and closes this long after the login, opening the menu.
constexpr double kMenuAfterLogin = 1.1;

// The gate has no timeout: half a minute of frames without consent leaves it shut.
TEST(GameLoader, WithoutStoredConsentNothingPassesTheGate) {
    GameFixture game;
    game.StepSeconds(30);
    EXPECT_FALSE(GameLoader::Instance()->HasPassedPrivacyPolicy());
}

// Even with consent stored, the boot itself leaves the gate closed and the first frame opens it,
// so code that runs straight after the boot cannot count on it.
TEST(GameLoader, StoredConsentPassesTheGateOnTheFirstFrame) {
    GameFixture game({.privacyAccepted = true});
    EXPECT_FALSE(GameLoader::Instance()->HasPassedPrivacyPolicy());
    game.StepFrames(1);
    EXPECT_TRUE(GameLoader::Instance()->HasPassedPrivacyPolicy());
}

TEST(GameLoader, ConsentWritesTheVersionAndTestGroupToTheLog) {
    GameFixture game({.privacyAccepted = true});
    game.StepFrames(1);
    // The group is read from the running game, so the check holds for whichever group the game was
    // given.
    const std::string group(td::TestVerName(td::TestVer::Instance()->Version));
    EXPECT_THAT(game.GetLog().Messages(engine::LogType::Message),
                testing::Contains(std::string("MainVer:") + TDGAME_VERSION + ",TestVer:" + group));
}

// Sound starts with the rest of the game after consent, and not before.
TEST(GameLoader, SoundIsSetUpWhenThePlayerHasAgreed) {
    for (const bool agreed : {false, true}) {
        GameFixture game({.privacyAccepted = agreed});
        game.StepFrames(1);
        // The sound manager is there in both runs, so a sound may be asked for without consent; it
        // just leads to no play.
        td::SFXManager::Instance()->PlaySound(td::Eu_SFX::Btn_StartGame, false);
        game.StepFrames(1);
        EXPECT_EQ(game.Audio().Plays().size(), agreed ? 1u : 0u) << "agreed: " << agreed;
    }
}

// The screen is fitted once the player is logged in; the loading window goes at the login.
TEST(GameLoader, ConsentShowsTheScreenFittingWindowAndLoginStartsIt) {
    GameFixture game({.privacyAccepted = true});
    // Set before the first frame is stepped, as that frame brings up the window that fits the
    // screen.
    game.Device().SetScreenSize(1024, 768);
    td::UI_Loading::Show();
    game.StepFrames(1);
    td::UI_Resolution* resolution = td::UI_Resolution::Instance();
    ASSERT_NE(resolution, nullptr);
    EXPECT_EQ(resolution->UIState, td::UIState::Showing);
    // Waiting alone must not close the window; that needs the login.
    game.StepSeconds(3);
    EXPECT_EQ(resolution->UIState, td::UIState::Showing) << "not before the login";

    GameLoader::Instance()->OnLoginSucess();
    EXPECT_EQ(td::UI_Loading::Instance()->UIState, td::UIState::Hide);
    game.StepSeconds(kMenuAfterLogin);
    EXPECT_EQ(resolution->UIState, td::UIState::Hide);
    // Fitted, and then zoomed in a little by the menu that opens as the window closes.
    game.StepSeconds(td::CameraManager::kZoomSeconds);
    // Multiplying by the zoom factor undoes the menu's zoom, so the value compared is the size
    // that the fitting gave.
    EXPECT_NEAR(engine::Camera::Main()->orthographicSize * td::CameraManager::kZoomFactor, 5.0025f,
                0.001f);
}

// The offer odds come with the consent and the ad manager with the login; a run after the
// install's permission request sets the ads up at once.
TEST(GameLoader, TheAdsComeUpAtTheLogin) {
    for (const bool requestedBefore : {false, true}) {
        SCOPED_TRACE(requestedBefore);
        GameFixture::Options options{.privacyAccepted = true};
        // Has to be in the save before the boot, as an earlier run would have left it.
        if (requestedBefore) options.savedBeforeBoot[Eu_FX::PermissionRequested] = "1";
        GameFixture game(options);
        game.StepFrames(1);
        EXPECT_NE(td::OddsManager::Instance(), nullptr);
        EXPECT_EQ(td::ADManager::Instance(), nullptr);
        GameLoader::Instance()->OnLoginSucess();
        ASSERT_NE(td::ADManager::Instance(), nullptr);
        // The manager exists after the login in both runs; whether it already has an ad interface
        // depends on the stored permission entry.
        EXPECT_EQ(td::ADManager::Instance()->HasADInterface(), requestedBefore);
        EXPECT_EQ(td::ADInterface_CN::Instance() != nullptr, requestedBefore);
    }
}

// No frame is stepped, so the rate must be set during the boot itself.
TEST(GameLoader, BootAsksForSixtyFramesASecond) {
    GameFixture game;
    EXPECT_EQ(game.Device().TargetFrameRate(), 60);
}

// The interval counts from the boot: at 9.9 s the entry is still the first one, and the further
// 0.1 s completes the ten seconds and writes 12:00:10.
TEST(GameLoader, HeartBeatIsStoredAtOnceAndEveryTenSeconds) {
    GameFixture game;
    const std::string first = game.Save().GetString(Eu_FX::HeartBeat);
    EXPECT_EQ(first, "2026-12-23 12:00:00");

    game.StepSeconds(9.9);
    EXPECT_EQ(game.Save().GetString(Eu_FX::HeartBeat), first);
    game.StepSeconds(0.1);
    EXPECT_EQ(game.Save().GetString(Eu_FX::HeartBeat), "2026-12-23 12:00:10");
}

// The order matters: were the new heartbeat stored first, the previous one would read 12:00:00 and
// any start would look like a restart after 0 s.
TEST(GameLoader, ThePreviousRunsHeartBeatIsReadBeforeThisRunOverwritesIt) {
    GameFixture game({.savedBeforeBoot = {{Eu_FX::HeartBeat, "2026-12-23 11:58:00"}}});
    EXPECT_EQ(GameLoader::Instance()->PreviousHeartBeat(), "2026-12-23 11:58:00");
    EXPECT_EQ(game.Save().GetString(Eu_FX::HeartBeat), "2026-12-23 12:00:00");
}

// Text that is empty or no time gives false instead of an error, so a first start does not count
// as a restart. The gap has an upper limit but no lower one: 08:00 on the next day lies 20 hours
// ahead, a gap of -72000 s, which is under 300.
TEST(GameLoader, ARestartWithinFiveMinutesOfTheLastHeartBeatIsShort) {
    struct Case {
        const char* previous;
        bool isShort;
    };
    const Case cases[] = {
        {"", false},                    // first start
        {"not a time", false},          // damaged entry
        {"2026-12-23 11:55:01", true},  // 299 s ago
        {"2026-12-23 11:55:00", true},  // exactly 300 s ago
        {"2026-12-23 11:54:59", false}, // 301 s ago
        {"2026-12-24 08:00:00", true},  // the clock was set back: a negative gap counts too
    };
    const engine::DateTime now{2026, 12, 23, 12, 0, 0};
    for (const Case& c : cases) {
        EXPECT_EQ(GameLoader::IsShortRestart(c.previous, now), c.isShort) << c.previous;
    }
}

TEST(GameLoader, PressingPlayTwiceStartsOneStage) {
    GameFixture game;
    GameLoader& loader = *GameLoader::Instance();
    td::BattleStage& stage = *td::BattleStage::Instance();
    // Set beforehand so that the first start can be seen to clear it.
    stage.IsThisLevelUseADUpgrade = true;

    loader.StageStart();
    EXPECT_TRUE(stage.IsStageRunning);
    EXPECT_FALSE(stage.IsThisLevelUseADUpgrade);

    stage.IsThisLevelUseADUpgrade = true; // an ad-paid upgrade during the stage
    // The flag acts as a marker here: a start that ran a second time would set it back to false.
    loader.StageStart();
    EXPECT_TRUE(stage.IsThisLevelUseADUpgrade) << "a second start must change nothing";
}

// A start is ignored while a stage runs, so the win has to clear the running flag before the
// second StageStart can take effect and give the loss a stage to end.
TEST(GameLoader, WinAndLossBothEndTheRunningStage) {
    GameFixture game;
    GameLoader& loader = *GameLoader::Instance();
    loader.StageStart();
    loader.StageWin();
    EXPECT_FALSE(td::BattleStage::Instance()->IsStageRunning);
    loader.StageStart();
    loader.StageFail();
    EXPECT_FALSE(td::BattleStage::Instance()->IsStageRunning);
}

// The stage opens with input held back for a second; then the enemies come and the crossbow is
// ready, its gems loaded.
TEST(GameLoader, AStageOpensForASecondBeforeTheEnemiesAndTheTowerStart) {
    support::BattleFixture battle({.level = 5});
    GameLoader::Instance()->StageStart();
    EXPECT_TRUE(td::UILayer::Instance()->IsBlocking());
    EXPECT_EQ(td::Tower::Instance()->GemStateList.size(),
              static_cast<std::size_t>(td::ConfigManager::Instance()->GetGemNum()));
    // The two steps lie on either side of the opening's end: 0.1 s before it nothing has begun,
    // and 0.1 s after it the input is free, enemies are out and the tower can shoot.
    battle.StepSeconds(GameLoader::kStageOpening - 0.1);
    EXPECT_TRUE(battle.Alive().empty());
    EXPECT_FALSE(td::Tower::Instance()->HandShootEnable);
    battle.StepSeconds(0.2);
    EXPECT_FALSE(td::UILayer::Instance()->IsBlocking());
    EXPECT_FALSE(battle.Alive().empty());
    EXPECT_TRUE(td::Tower::Instance()->HandShootEnable);
}

// A win with the wall untouched is an easy one: the level rises and the next stages get harder.
TEST(GameLoader, AWinIsRecordedInTheSave) {
    support::BattleFixture battle;
    td::SaveData& save = *td::SaveData::Instance();
    const int expectedHP = save.GetInt(Eu_FX::LevelExpectHP);
    GameLoader& loader = *GameLoader::Instance();
    loader.StageStart();
    // Replaced while the opening still holds the enemies back, so that a single wolf is all the
    // stage sends and killing it is enough to win.
    td::ConfigManager::Instance()->SpawnInfoList = {
        support::Single(td::Eu_EnemyType::wolf, 2, 0.1f)};
    battle.StepSeconds(GameLoader::kStageOpening + 0.1);
    ASSERT_EQ(battle.Alive().size(), 1u);
    // With 1 HP left a single arrow hit kills, whatever the balance tables give as its damage.
    battle.Alive().front()->HP = 1;
    td::EnemyManager::Instance()->DamageEnemy(battle.Alive().front(), td::Eu_SkillName::Arrow);
    battle.StepSeconds(0.6);
    EXPECT_FALSE(td::BattleStage::Instance()->IsStageRunning);
    EXPECT_EQ(loader.LastStageResult(), td::Eu_StageResult::Win);
    EXPECT_EQ(save.GetInt(Eu_FX::Level), 3);
    EXPECT_GT(save.GetInt(Eu_FX::LevelExpectHP), expectedHP);
    EXPECT_FALSE(td::Tower::Instance()->HandShootEnable) << "the tower's stage ended too";
}

TEST(GameLoader, LoginFindsTheLayerOnceOnly) {
    GameFixture game({.privacyAccepted = true});
    GameLoader& loader = *GameLoader::Instance();
    engine::GameObject* layer = game.GetEngine().GetScene().Find("Layer");
    ASSERT_NE(layer, nullptr);

    loader.OnLoginSucess();
    EXPECT_EQ(td::BattleStage::Instance()->Layer.Get(), &layer->GetTransform());
    EXPECT_TRUE(loader.HasLoggedIn());

    // Emptied to show whether the second login searches again: the object is still in the scene,
    // so another search would fill the reference in.
    td::BattleStage::Instance()->Layer = {};
    loader.OnLoginSucess();
    EXPECT_EQ(td::BattleStage::Instance()->Layer.Get(), nullptr)
        << "a second login report must be ignored";
}

// The event name of each record the boot made, with its parameters but without its number and
// time.
std::vector<std::string> RecordedEvents(GameFixture& game) {
    std::vector<std::string> events;
    for (const std::string& record : support::RecordsMade(game.Save())) {
        const std::vector<std::string> fields = support::FieldsOf(record);
        std::string event = fields[0];
        // Fields 1 and 2 hold the number and the time, so the parameters begin at 3. A record of
        // OnApplication, its number, its time and Pause_True becomes "OnApplication|Pause_True";
        // one without parameters stays a bare name.
        for (std::size_t i = 3; i < fields.size(); ++i) event += "|" + fields[i];
        events.push_back(event);
    }
    return events;
}

TEST(GameLoader, WithoutConsentNoAnalyticsStartsAndNothingIsRecorded) {
    GameFixture game;
    game.StepSeconds(15);
    // Stages, pausing and resuming all make records once analytics runs; without it they must
    // still work, with no manager there to report to.
    GameLoader::Instance()->StageStart();
    GameLoader::Instance()->StageFail();
    game.GetEngine().SetPaused(true);
    game.GetEngine().SetPaused(false);
    EXPECT_EQ(td::AnalysisManager::Instance(), nullptr);
    // The entries must be absent altogether, which is stricter than reading back as empty or zero.
    for (const Eu_FX key : {Eu_FX::saveData, Eu_FX::firstOpen, Eu_FX::analysisID}) {
        EXPECT_EQ(game.Save().StoredText(key), std::nullopt) << td::FXName(key);
    }
}

// Nothing is stored under firstOpen here, so the first-open record comes ahead of the others. Just
// its name is checked, as its parameters are left open.
TEST(GameLoader, ConsentStartsAnalyticsAndALoginIsRecorded) {
    GameFixture game({.privacyAccepted = true});
    game.StepFrames(1);
    GameLoader::Instance()->OnLoginSucess();
    const std::vector<std::string> events = RecordedEvents(game);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_THAT(events[0], testing::StartsWith("onFirstOpenGame|"));
    EXPECT_EQ(events[1], "OnOpenGame|PpPass,AnalysisStart");
    EXPECT_EQ(events[2], "OnOpenGame|LoginPass");
}

TEST(GameLoader, ARestartWithinFiveMinutesIsRecordedBeforeTheOpening) {
    struct Case {
        const char* previous;
        bool isShort;
    };
    const Case cases[] = {
        {"2026-12-23 11:58:20", true},  // 100 s before the fixture's start
        {"2026-12-23 11:53:20", false}, // 400 s before
    };
    for (const Case& c : cases) {
        // With firstOpen already stored, the boot makes no first-open record and the list holds
        // the opening alone, after the restart record if there is one.
        GameFixture game(
            {.privacyAccepted = true,
             .savedBeforeBoot = {{Eu_FX::firstOpen, "1"}, {Eu_FX::HeartBeat, c.previous}}});
        game.StepFrames(1);
        const std::vector<std::string> opening =
            c.isShort ? std::vector<std::string>{"ShortRestart", "OnOpenGame|PpPass,AnalysisStart"}
                      : std::vector<std::string>{"OnOpenGame|PpPass,AnalysisStart"};
        // The whole list is compared, so an extra record or a wrong order fails too.
        EXPECT_EQ(RecordedEvents(game), opening) << c.previous;
    }
}

TEST(GameLoader, PauseAndResumeAreRecorded) {
    GameFixture game({.privacyAccepted = true, .savedBeforeBoot = {{Eu_FX::firstOpen, "1"}}});
    // Analytics starts in this frame; a pause before it would find nothing to record it.
    game.StepFrames(1);
    game.GetEngine().SetPaused(true);
    game.GetEngine().SetPaused(false);
    EXPECT_THAT(RecordedEvents(game),
                testing::ElementsAre("OnOpenGame|PpPass,AnalysisStart", "OnApplication|Pause_True",
                                     "OnApplication|Pause_False"));
}

TEST(GameLoader, AStageIsRecordedAtItsStartAndItsEndWithTheSkillsUsed) {
    GameFixture game({.privacyAccepted = true,
                      .savedBeforeBoot = {{Eu_FX::firstOpen, "1"}, {Eu_FX::Level, "2"}}});
    game.StepFrames(1);
    GameLoader& loader = *GameLoader::Instance();
    loader.OnLoginSucess();
    // The stage starts from the menu the login opens, as every stage does.
    game.StepSeconds(kMenuAfterLogin);
    loader.StageStart();
    // The start stores the enemy kinds it chose, so the expected record takes them from the save
    // instead of fixing them in the test.
    const std::string kinds = game.Save().GetString(Eu_FX::StageSpawnEnemyID);
    // Long enough to get past the stage's opening, so the tower is ready when the skill is used.
    game.StepSeconds(2.5);
    td::Tower::Instance()->UseSkill(td::Eu_SkillName::RockSpear);
    loader.StageFail();
    std::vector<std::string> stage;
    for (const std::string& event : RecordedEvents(game)) {
        // Records of the opening and the login are in the same list and are left out here.
        if (event.starts_with("onStage")) stage.push_back(event);
    }
    EXPECT_THAT(stage, testing::ElementsAre("onStageStart|0|2|1|1|0|" + kinds + "|False",
                                            "onStageResult|0|Lose|100|2,6"));
}

} // namespace
