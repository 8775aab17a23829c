/*
 * Takes the game from waking to a running stage. Awake builds the saved state and battle tables, a
 * stored consent lets Start run the privacy step, and login closes the loading window. Both later
 * steps latch a flag, so a repeated call does nothing. Meanwhile a coroutine keeps writing the
 * time to the save.
 */
#include "core/GameLoader.h"

#include "battle/BattleTables.h"
#include "battle/SFXManager.h"
#include "engine/Application.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "persistence/GUIDManager.h"
#include "persistence/SaveData.h"
#include "persistence/SavedState.h"
#include "persistence/TestVer.h"
#include "ui/UI_Loading.h"
#include "ui/UI_Resolution.h"

#include <fmt/format.h>

#include <optional>

namespace td {

// Constructing a loader does not claim the instance; Awake does.
GameLoader::GameLoader()
    : Singleton(Claim::Later) {}

// Defined where the owned SavedState, BattleTables and GUIDManager are complete types, as
// unique_ptr needs to delete them.
GameLoader::~GameLoader() = default;

void GameLoader::Awake() {
    engine::Application::Instance()->SetTargetFrameRate(kFrameRate);
    ClaimInstance();
    engine::Engine& engine = *engine::Engine::Instance();
    savedState = std::make_unique<SavedState>(engine.Store(), engine.GetRandom());
    battleTables = std::make_unique<BattleTables>(engine.GetResources());
    // Read before this run's first beat overwrites it.
    previousHeartBeat = SaveData::Instance()->GetString(Eu_FX::HeartBeat);
    StartCoroutine(HeartBeat());
}

void GameLoader::Start() {
    // Any non-empty stored value counts as consent; without one the privacy step waits for another
    // caller.
    if (!SaveData::Instance()->GetString(Eu_FX::PrivacyPolicy).empty()) OnPrivacyPolicyPass();
}

// Stores the answer without running the privacy step.
void GameLoader::StorePrivacyConsent() {
    SaveData::Instance()->SetString(Eu_FX::PrivacyPolicy, "1");
}

void GameLoader::OnPrivacyPolicyPass() {
    if (isOnPrivacyPolicyPassExecuted) return;
    isOnPrivacyPolicyPassExecuted = true;
    guidManager = std::make_unique<GUIDManager>(*SaveData::Instance());
    engine::Log::Message(fmt::format("MainVer:{0},TestVer:{1}",
                                     engine::Application::Instance()->Version(),
                                     TestVerName(TestVer::Instance()->Version)));
    SFXManager::Instance()->Init();
    UI_Resolution::Show();
}

void GameLoader::OnLoginSucess() {
    if (isOnLoginSucessExecuted) return;
    isOnLoginSucessExecuted = true;
    CloseLoadingWindow();
    engine::GameObject* layer = GetGameObject().GetScene().Find("Layer");
    Layer = layer ? &layer->GetTransform() : nullptr;
    if (UI_Resolution* resolution = UI_Resolution::Instance()) resolution->StartAdapt();
}

void GameLoader::CloseLoadingWindow() {
    UI_Loading* loading = UI_Loading::Instance();
    if (loading && loading->UIState == td::UIState::Showing) loading->Close();
}

void GameLoader::StageStart() {
    // A second start during a stage returns early and leaves the upgrade flag as it is.
    if (IsStageRunning) return;
    IsStageRunning = true;
    IsThisLevelUseADUpgrade = false;
}

void GameLoader::StageWin() {
    IsStageRunning = false;
}

void GameLoader::StageFail() {
    IsStageRunning = false;
}

bool GameLoader::IsShortRestart(const std::string& previousHeartBeat, const engine::DateTime& now) {
    const std::optional<engine::DateTime> beat = engine::DateTime::Parse(previousHeartBeat);
    // Text that does not parse answers false; a gap of exactly kShortRestartSeconds still counts
    // as short.
    return beat && now.SecondsSince(*beat) <= kShortRestartSeconds;
}

engine::Routine GameLoader::HeartBeat() {
    while (true) {
        // Written before the wait, so a run shorter than one interval still leaves a beat.
        SaveData::Instance()->SetString(Eu_FX::HeartBeat, engine::Time::LocalNow().ToText());
        co_await engine::WaitSeconds{kHeartBeatInterval};
    }
}

} // namespace td
