#include "core/GameLoader.h"

#include "engine/Application.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"

#include <optional>

namespace td {

namespace {

// The consent and the heart-beat are the boot's own two entries in the player's store.
constexpr const char* kPrivacyPolicyKey = "PrivacyPolicy";
constexpr const char* kHeartBeatKey = "HeartBeat";

engine::PreferenceStore& Store() {
    return engine::Engine::Instance()->Store();
}

} // namespace

void GameLoader::Awake() {
    engine::Application::Instance()->SetTargetFrameRate(kFrameRate);
    ClaimInstance();
    // Read before this run's first beat overwrites it.
    previousHeartBeat = Store().GetString(kHeartBeatKey);
    StartCoroutine(HeartBeat());
}

void GameLoader::Start() {
    if (!Store().GetString(kPrivacyPolicyKey).empty()) OnPrivacyPolicyPass();
}

void GameLoader::StorePrivacyConsent(engine::PreferenceStore& store) {
    store.SetString(kPrivacyPolicyKey, "1");
}

void GameLoader::OnPrivacyPolicyPass() {
    if (isOnPrivacyPolicyPassExecuted) return;
    isOnPrivacyPolicyPassExecuted = true;
}

void GameLoader::OnLoginSucess() {
    if (isOnLoginSucessExecuted) return;
    isOnLoginSucessExecuted = true;
    engine::GameObject* layer = GetGameObject().GetScene().Find("Layer");
    Layer = layer ? &layer->GetTransform() : nullptr;
}

void GameLoader::StageStart() {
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
    return beat && now.SecondsSince(*beat) <= kShortRestartSeconds;
}

engine::Routine GameLoader::HeartBeat() {
    while (true) {
        Store().SetString(kHeartBeatKey, engine::Time::LocalNow().ToText());
        co_await engine::WaitSeconds{kHeartBeatInterval};
    }
}

} // namespace td
