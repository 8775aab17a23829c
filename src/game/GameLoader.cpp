/*
 * Runs the game scene from boot to stage result as a chain of callbacks. Awake builds the save,
 * the tables and the stage objects, Start goes by way of the consent to OnPrivacyPolicyPass, which
 * starts the login, and OnLoginSucess leads on to the menu. From there StageStart, the menu's
 * close and a delayed sequence open a stage, and StageWin or StageFail ends it through EndStage.
 * Two flags that are never reset keep the consent and login steps from running twice, while
 * battleStage->IsStageRunning guards the start of a stage. analysisManager is null until the
 * consent, so steps that may come earlier test it first.
 */
#include "game/GameLoader.h"

#include "analytics/AnalysisManager.h"
#include "balance/ConfigManager.h"
#include "battle/BattleStage.h"
#include "battle/Bullet_Base.h"
#include "battle/EnemyManager.h"
#include "battle/SFXManager.h"
#include "battle/SkillManager.h"
#include "battle/SkillRange.h"
#include "battle/SpawnManager.h"
#include "battle/Tower.h"
#include "battle/Wall.h"
#include "core/DelayManager.h"
#include "core/GameObjectPool.h"
#include "engine/Application.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "game/BattleTables.h"
#include "game/GameFacts.h"
#include "game/MultiPlatformAdaptor.h"
#include "game/SavedState.h"
#include "localisation/LanguageManager.h"
#include "persistence/Deployment.h"
#include "persistence/GUIDManager.h"
#include "persistence/SaveData.h"
#include "persistence/TestVer.h"
#include "platform/Platform.h"
#include "services/ADManager.h"
#include "services/OddsManager.h"
#include "services/PrivacyPolicy.h"
#include "ui/BattlePace.h"
#include "ui/TopBar.h"
#include "ui/UILayer.h"
#include "ui/UI_Loading.h"
#include "ui/UI_Resolution.h"
#include "windows/SaveLostTip.h"
#include "windows/StageResultExit.h"
#include "windows/StoreRating.h"
#include "windows/UI_Main.h"
#include "windows/UI_Menu.h"
#include "windows/UI_StageLose.h"
#include "windows/UI_StageWin.h"
#include "windows/UI_TopTips.h"

#include <fmt/format.h>

#include <optional>

namespace td {

// The singleton is not claimed on construction; Awake does that with ClaimInstance before it
// builds the managers.
GameLoader::GameLoader()
    : Singleton(Claim::Later) {}

// Defined here, where the managers' types are complete: the header only forward-declares most of
// them, and unique_ptr needs the whole type to delete its object.
GameLoader::~GameLoader() = default;

void GameLoader::Awake() {
    engine::Application::Instance()->SetTargetFrameRate(kFrameRate);
    ClaimInstance();
    engine::Engine& engine = *engine::Engine::Instance();
    // SavedState holds the SaveData, so it must be made before the SaveData::Instance() calls
    // further down and in Start.
    savedState = std::make_unique<SavedState>(engine.Store(), engine.GetRandom());
    battleTables = std::make_unique<BattleTables>(engine.GetResources());
    battleStage =
        std::make_unique<BattleStage>(BattleStage::Cycle{.start = [this] { StageStart(); },
                                                         .win = [this] { StageWin(); },
                                                         .loss = [this] { StageFail(); }});
    stageResultExit = std::make_unique<StageResultExit>([this] { ShowUIMenu(); });
    languageManager = std::make_unique<LanguageManager>(engine.GetResources());
    // Read before this run's first beat overwrites it.
    previousHeartBeat = SaveData::Instance()->GetString(Eu_FX::HeartBeat);
    StartCoroutine(HeartBeat());
    multiPlatformAdaptor = std::make_unique<MultiPlatformAdaptor>();
}

// Any stored text under the key counts as consent given, and the boot then goes on within this
// call, without a dialog.
void GameLoader::Start() {
    if (SaveData::Instance()->GetString(Eu_FX::PrivacyPolicy).empty()) {
        ShowPrivacyPolicy();
    } else {
        OnPrivacyPolicyPass();
    }
}

// The publisher's login answers on the game's thread, in the boot's step.
void GameLoader::Update() {
    Platform::Instance()->GetPublisherLogin().RunFrame(engine::Time::TimeSinceStart());
}

// A missing dialog or component does not count as consent: the method returns without calling
// OnPrivacyPolicyPass, so neither the analytics nor the login starts.
void GameLoader::ShowPrivacyPolicy() {
    engine::GameObject* dialog = GameObjectPool::Instance()->GetObject(Eu_ResName::PrivacyPolicy);
    if (!dialog) return;
    PrivacyPolicy* policy = dialog->GetComponent<PrivacyPolicy>();
    if (!policy) {
        engine::Log::Error("the template PrivacyPolicy has no PrivacyPolicy component");
        return;
    }
    policy->Show([this] { OnPrivacyPolicyPass(); });
}

void GameLoader::OnPrivacyPolicyPass() {
    // A second run would replace the managers made below while others may be using them, and would
    // start another login.
    if (isOnPrivacyPolicyPassExecuted) return;
    isOnPrivacyPolicyPassExecuted = true;
    guidManager = std::make_unique<GUIDManager>(*SaveData::Instance());
    engine::Log::Message(fmt::format("MainVer:{0},TestVer:{1}",
                                     engine::Application::Instance()->Version(),
                                     TestVerName(TestVer::Instance()->Version)));
    analysisManager = std::make_unique<AnalysisManager>(AnalysisSetup());
    // Uses the copy Awake took, not the store: the store may already hold this run's own beat,
    // which would make an ordinary start look like a short restart.
    if (IsShortRestart(previousHeartBeat, engine::Time::LocalNow())) {
        analysisManager->ShortRestart();
    }
    analysisManager->OnOpenGame("PpPass,AnalysisStart");
    languageManager->Init();
    // From here the player can read why their progress would be lost.
    StartCoroutine(SaveLostTip::WatchStore(&engine::Engine::Instance()->Store()));
    oddsManager = std::make_unique<OddsManager>(engine::Engine::Instance()->GetRandom());
    SFXManager::Instance()->Init();
    UI_Resolution::Show();
    // The login comes last because its success leads to OnLoginSucess, which uses the language,
    // the analytics and the resolution window set up above.
    multiPlatformAdaptor->Login();
}

// The developers' devices from the build's settings, and the channel's analytics service.
AnalysisManager::Setup GameLoader::AnalysisSetup() const {
    // makeInterface is a function, so the channel's service is made when the manager calls it and
    // not while this setup is put together.
    return {.testDeviceIds = Deployment::Instance()->TestDeviceIds(),
            .makeInterface = [] { return MultiPlatformAdaptor::GetAnalysisInterface(); }};
}

void GameLoader::OnLoginSucess() {
    if (isOnLoginSucessExecuted) return;
    isOnLoginSucessExecuted = true;
    multiPlatformAdaptor->OnLoginSucess();
    if (analysisManager) analysisManager->OnOpenGame("LoginPass");
    CloseLoadingWindow();
    engine::GameObject* layer = GetGameObject().GetScene().Find("Layer");
    // The stage keeps a handle tied to the layer's object, not a bare pointer, and EndStage tests
    // it before use. A scene without the object leaves the handle as it was.
    if (layer)
        battleStage->Layer = engine::Handle<engine::Transform>(layer->GetTransform(), *layer);
    TopBar::Instance()->Init();
    adManager = std::make_unique<ADManager>(ADManager::Setup{
        .getADInterface = []() -> ADInterface& { return MultiPlatformAdaptor::GetADInterface(); },
        .showTips = [](const std::string& text, int offset) { UI_TopTips::ShowTips(text, offset); },
    });
    // With a resolution window the menu waits until that window closes; without one there is
    // nothing to wait for.
    UI_Resolution* resolution = UI_Resolution::Instance();
    if (!resolution) {
        ShowUIMenu();
        return;
    }
    // Registered before StartAdapt, so that a window that closes during that call still leads to
    // the menu.
    resolution->RegisterCloseCallback([this] { ShowUIMenu(); }, this);
    resolution->StartAdapt();
}

bool GameLoader::IsShowRateUI() const {
    return StoreRating::IsDue();
}

// Scheduled before the menu shows, so the question opens over the menu.
void GameLoader::ShowUIMenu() {
    if (IsShowRateUI()) StoreRating::ShowRateLater(StoreRating::kAfterMenu);
    if (analysisManager) analysisManager->OnOpenUIMenu();
    UI_Menu::Show();
}

void GameLoader::CloseLoadingWindow() {
    UI_Loading* loading = UI_Loading::Instance();
    // A window in any other state than Showing is left alone, so one that is already on its way
    // out is not closed twice.
    if (loading && loading->UIState == td::UIState::Showing) loading->Close();
}

// Sets up everything that can be ready while the menu is still closing. The battle screen, the
// gems and the enemies wait for OnUIMenuClosed, which runs from the menu's close callback, or
// directly when no menu shows.
void GameLoader::StageStart() {
    if (battleStage->IsStageRunning) return;
    // Set before any other work, so a second call while the stage is still opening returns at
    // once. EndStage clears it.
    battleStage->IsStageRunning = true;
    ConfigManager& config = *ConfigManager::Instance();
    // Read once up front, so the skills, the config, the pace and the analytics of this start all
    // take the same branch.
    const bool isTeach = config.IsTeachLevel();
    SkillManager::Instance()->LoadSkillInfo(isTeach);
    if (isTeach) {
        config.OnTeachStart();
    } else {
        config.OnStageStart();
    }
    Wall::Instance()->OnStageStart();
    BattlePace::Instance()->OnStageStart(isTeach);
    if (analysisManager) analysisManager->OnStageStart(isTeach);
    EnemyManager::Instance()->OnStageStart();
    UI_Menu* menu = UI_Menu::Instance();
    if (!menu || menu->UIState != UIState::Showing) {
        // Nothing to close (a stage started by hand): it opens at once.
        OnUIMenuClosed();
        return;
    }
    // The callback must be in place before the close begins, or a close that ends at once would
    // leave the stage without its second half.
    menu->RegisterCloseCallback([this] { OnUIMenuClosed(); }, this);
    menu->AnimationClose();
}

// The menu's close has told the odds whether its ad-paid upgrade was passed by; only now may the
// next visit offer one again.
void GameLoader::OnUIMenuClosed() {
    battleStage->IsThisLevelUseADUpgrade = false;
    const bool isTeach = ConfigManager::Instance()->IsTeachLevel();
    ShowBattleScreen();
    UILayer::Instance()->InputBlock_Enable(kStageOpening, false, 0, nullptr);
    Tower::Instance()->LoadGemInfo(isTeach);
    // Kept in a member so that EndStage can kill it. The callback captures isTeach by value
    // because it runs a second later, when this local is gone.
    stageStartSequence =
        engine::Sequence::Create().AppendInterval(kStageOpening).AppendCallback([isTeach] {
            if (isTeach) {
                SpawnManager::Instance()->OnStageStart_Teach();
                Tower::Instance()->OnStageStart_Teach();
            } else {
                SpawnManager::Instance()->OnStageStart();
                Tower::Instance()->OnStageStart();
            }
        });
}

// The screen of the stage before may still be closing when the next stage comes at once (a
// stage started by hand right after the last): it opens again once closed.
void GameLoader::ShowBattleScreen() {
    // Any state but Hide counts as still open. The delayed retry runs this same test again, so the
    // new screen is shown only once the old one is really hidden.
    if (UI_Main* closing = UI_Main::Instance(); closing && closing->UIState != UIState::Hide) {
        // Close callbacks run before the window is hidden, so it opens a moment later.
        closing->RegisterCloseCallback(
            [this] { DelayManager::Instance()->DelayToDo(0, [this] { ShowBattleScreen(); }); },
            this);
        return;
    }
    // Show may give no window; the stage then gets an empty handle instead of keeping the one from
    // the stage before.
    UI_Main* hud = UI_Main::Show();
    battleStage->Hud =
        hud ? engine::Handle<SkillHud>(*hud, hud->GetGameObject()) : engine::Handle<SkillHud>{};
}

// Called from delayed sequences, by which time the window may be gone or closing already, so only
// one that is Showing gets the closing animation.
void GameLoader::CloseBattleScreen() {
    UI_Main* hud = UI_Main::Instance();
    if (hud && hud->UIState == UIState::Showing) hud->AnimationClose();
}

void GameLoader::StageWin() {
    EndStage(Eu_StageResult::Win);
    // This only schedules. The save and the calls after it run now, so the win is handed to the
    // save half a second before the result window opens.
    stageEndSequence =
        engine::Sequence::Create().AppendInterval(kWinScreenClose).AppendCallback([] {
            CloseBattleScreen();
            UI_StageWin::Show();
        });
    SaveData::Instance()->OnStageWin(Wall::Instance()->GetWallHPPercent());
    Tower::Instance()->OnStageEnd();
    SkillRange::Instance()->OnStageEnd();
}

void GameLoader::StageFail() {
    EndStage(Eu_StageResult::Lose);
    // The second interval is what remains after the first: the screen begins to close at 0.2
    // seconds, 0.4 - 0.2 leaves 0.2 more, and the window opens 0.4 seconds after the loss.
    stageEndSequence = engine::Sequence::Create()
                           .AppendInterval(kLossScreenClose)
                           .AppendCallback([] { CloseBattleScreen(); })
                           .AppendInterval(kLossWindowShow - kLossScreenClose)
                           .AppendCallback([] { UI_StageLose::Show(); });
    // Spawning stops before the enemies are removed, so that no spawn routine can add one to the
    // cleared field.
    SpawnManager::Instance()->StopAllCoroutines();
    EnemyManager::Instance()->AllEnemy_Remove();
    Tower::Instance()->OnStageEnd();
    SkillRange::Instance()->OnStageEnd();
}

void GameLoader::EndStage(Eu_StageResult result) {
    // A stage that ends while it is still opening must not send its enemies afterwards.
    stageStartSequence.Kill();
    // Bullets still under the stage's layer are returned as the stage ends, so they do not carry
    // over into the next one.
    if (const engine::Transform* stage = battleStage->Layer.Get())
        Bullet_Base::ReturnAllUnder(stage->GetGameObject());
    // From here on StageStart accepts a new stage.
    battleStage->IsStageRunning = false;
    BattlePace::Instance()->OnStageEnd();
    lastStageResult = result;
    UILayer::Instance()->SetUIFingerActive(false);
    if (analysisManager) {
        analysisManager->OnStageResult(result, Wall::Instance()->GetWallHPPercent());
    }
}

void GameLoader::OnApplicationPause(bool paused) {
    if (analysisManager) analysisManager->OnApplication(paused ? "Pause_True" : "Pause_False");
}

// The limit itself still counts: a beat at 10:00:00 and a start at 10:05:00 are 300 seconds apart
// and give true, while a start at 10:05:01 gives 301 and false.
bool GameLoader::IsShortRestart(const std::string& previousHeartBeat, const engine::DateTime& now) {
    const std::optional<engine::DateTime> beat = engine::DateTime::Parse(previousHeartBeat);
    return beat && now.SecondsSince(*beat) <= kShortRestartSeconds;
}

// Writes first and waits afterwards, which is why Awake reads the old beat before it starts this.
// The loop has no end of its own and goes on as long as the routine is resumed.
engine::Routine GameLoader::HeartBeat() {
    while (true) {
        SaveData::Instance()->SetString(Eu_FX::HeartBeat, engine::Time::LocalNow().ToText());
        co_await engine::WaitSeconds{kHeartBeatInterval};
    }
}

} // namespace td
