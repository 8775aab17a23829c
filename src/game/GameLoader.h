#pragma once

#include "analytics/AnalysisManager.h"
#include "core/Eu_StageResult.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "engine/Singleton.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
struct DateTime;
} // namespace engine

namespace td {

class ADManager;
class BattleStage;
class BattleTables;
class GUIDManager;
class LanguageManager;
class MultiPlatformAdaptor;
class OddsManager;
class SavedState;
class StageResultExit;

// The game scene's boot object. It brings the managers up in their fixed order, holds all but
// the privacy consent back until the player has agreed, and then drives the stage cycle: menu,
// stage start, running stage, win or loss, result, menu. It owns no rule of its own; each step
// calls the part of the game that does the work, and this class keeps only the order, the
// conditions between the steps and the delays.
class GameLoader final : public engine::Behaviour, public engine::Singleton<GameLoader> {
public:
    GameLoader();
    ~GameLoader() override;

    // A stored heart-beat this close to now (either side) means the game was restarted in a hurry.
    static constexpr long long kShortRestartSeconds = 300;
    static constexpr float kHeartBeatInterval = 10;
    static constexpr int kFrameRate = 60;
    // Input stays blocked this long while a stage opens, and then the enemies come.
    static constexpr float kStageOpening = 1;
    // The battle screen stays this long after the stage's end, so the last blow is seen.
    static constexpr float kWinScreenClose = 0.5f;
    static constexpr float kLossScreenClose = 0.2f;
    // A lost stage's window comes a moment after the battle screen has begun to close.
    static constexpr float kLossWindowShow = 0.4f;

    void OnLoginSucess();
    // Shows the main menu between stages, and asks for a rating over it when that is due.
    void ShowUIMenu();
    bool IsShowRateUI() const;
    void StageStart();
    void StageWin();
    void StageFail();
    // How the last stage ended; nothing before the first one has.
    std::optional<Eu_StageResult> LastStageResult() const { return lastStageResult; }

    // Whether the previous run's last heart-beat, read when this run began, was at most five
    // minutes from `now`. An empty or unreadable beat is no restart.
    static bool IsShortRestart(const std::string& previousHeartBeat, const engine::DateTime& now);
    const std::string& PreviousHeartBeat() const { return previousHeartBeat; }

    bool HasPassedPrivacyPolicy() const { return isOnPrivacyPolicyPassExecuted; }
    bool HasLoggedIn() const { return isOnLoginSucessExecuted; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // Until the player agrees, the privacy dialog is all there is.
    void ShowPrivacyPolicy();
    void OnPrivacyPolicyPass();
    AnalysisManager::Setup AnalysisSetup() const;
    void OnUIMenuClosed();
    void ShowBattleScreen();
    static void CloseBattleScreen();
    void EndStage(Eu_StageResult result);
    void CloseLoadingWindow();
    engine::Routine HeartBeat();

    std::unique_ptr<SavedState> savedState;
    std::unique_ptr<BattleTables> battleTables;
    std::unique_ptr<BattleStage> battleStage;
    std::unique_ptr<GUIDManager> guidManager;
    std::unique_ptr<StageResultExit> stageResultExit;
    // Made with the boot so that a language chosen before the consent is kept; filled at it.
    std::unique_ptr<LanguageManager> languageManager;
    std::unique_ptr<MultiPlatformAdaptor> multiPlatformAdaptor;
    // Made at the privacy consent; none before it, so nothing is recorded before.
    std::unique_ptr<AnalysisManager> analysisManager;
    std::unique_ptr<OddsManager> oddsManager;
    // Made at the login, as the first offer can come right after it.
    std::unique_ptr<ADManager> adManager;
    std::string previousHeartBeat;
    engine::Sequence stageStartSequence;
    engine::Sequence stageEndSequence;
    std::optional<Eu_StageResult> lastStageResult;
    bool isOnPrivacyPolicyPassExecuted = false;
    bool isOnLoginSucessExecuted = false;
};

} // namespace td
