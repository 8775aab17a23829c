/*
 * Brings the whole game up in its constructor: it registers the component types by name, builds
 * the scene from its JSON file, preloads the data and then connects the platform's services. The
 * order matters, because the scene file refers to components by their registered names and the
 * preload walks the finished scene. BuildScene sets the sorting layers, then builds the listed
 * objects one by one, and puts a file and place on errors that lack them. The destructor undoes
 * only the link to UABridge; the rest is left to the members.
 */
#include "game/Game.h"

#include "battle/AniEvent.h"
#include "battle/ArcaneWall.h"
#include "battle/BladeStome.h"
#include "battle/DBEff.h"
#include "battle/Enemy.h"
#include "battle/EnemyBullet.h"
#include "battle/EnergyWave.h"
#include "battle/FireBullet.h"
#include "battle/HPBar.h"
#include "battle/InputManager.h"
#include "battle/Lightning.h"
#include "battle/NormalArrow.h"
#include "battle/ObjEff.h"
#include "battle/RockSpear.h"
#include "battle/SFXManager.h"
#include "battle/SkillRange.h"
#include "battle/SlowDown.h"
#include "battle/SlowDownEffAni.h"
#include "battle/SpawnManager.h"
#include "battle/SpriteAlphaGroup.h"
#include "battle/Tower.h"
#include "battle/TracerBullet.h"
#include "battle/UIFinger.h"
#include "battle/Wall.h"
#include "battle/WallLook.h"
#include "core/GameObjectPool.h"
#include "engine/ComponentRegistry.h"
#include "engine/DataError.h"
#include "engine/ObjectBuilder.h"
#include "engine/SortingLayers.h"
#include "game/DataPreload.h"
#include "game/ExitGame.h"
#include "game/GameFacts.h"
#include "game/GameLoader.h"
#include "services/PrivacyPolicy.h"
#include "services/UABridge.h"
#include "ui/BattlePace.h"
#include "ui/CameraManager.h"
#include "ui/FingerForVideo.h"
#include "ui/TeachFinger.h"
#include "ui/TopBar.h"
#include "ui/UIArrow.h"
#include "ui/UIGrayScale.h"
#include "ui/UIItem_Tips.h"
#include "ui/UILayer.h"
#include "ui/UI_Loading.h"
#include "ui/UI_Resolution.h"
#include "windows/SkillGridStore.h"
#include "windows/UIButtonSound.h"
#include "windows/UIItem_AppointSkillBar.h"
#include "windows/UIItem_EnemyInfo.h"
#include "windows/UIItem_Gem.h"
#include "windows/UIItem_ImmediateSkillBar.h"
#include "windows/UIItem_LanBtn.h"
#include "windows/UIItem_MainUIGem.h"
#include "windows/UIItem_SkillBarItem.h"
#include "windows/UIItem_SkillGrid.h"
#include "windows/UIItem_Turnplate.h"
#include "windows/UIItem_UpgradeBtn.h"
#include "windows/UI_ADMoreMagicGem.h"
#include "windows/UI_ADMoreMoney.h"
#include "windows/UI_ADUpgrade.h"
#include "windows/UI_AutoShoot.h"
#include "windows/UI_Book.h"
#include "windows/UI_ButtonSound.h"
#include "windows/UI_Credit.h"
#include "windows/UI_ExitGame.h"
#include "windows/UI_Language.h"
#include "windows/UI_Login.h"
#include "windows/UI_Main.h"
#include "windows/UI_Menu.h"
#include "windows/UI_Rate.h"
#include "windows/UI_SkillInfo.h"
#include "windows/UI_StageLose.h"
#include "windows/UI_StageWin.h"
#include "windows/UI_TipRate.h"
#include "windows/UI_Tips.h"
#include "windows/UI_TipsSupportSkill.h"
#include "windows/UI_TopTips.h"

#include <algorithm>

namespace td {

namespace {
// Has no extension because LoadJson takes it this way; BuildScene adds ".json" for the name shown
// in errors.
constexpr const char* kScene = "Scenes/Game";
} // namespace

// The deployment reads the engine's resources while it is constructed, so the engine must be
// declared before it in the class: members are initialised in declaration order, not in the order
// written here.
Game::Game(engine::Engine::Setup setup, Platform::Setup platformSetup)
    : engine(GameFacts::Told(std::move(setup)))
    , deployment(engine.GetResources())
    , platform(std::move(platformSetup)) {
    // Must precede BuildScene, which can only create components whose names are already known to
    // the registry.
    RegisterComponents();
    BuildScene();
    // Runs before the platform is given its scripts, so a fault in the game's data ends
    // construction first.
    DataPreload::Run(engine.GetScene());
    platform.UseAdNetworks(
        AdNetworkScripts::FromJson(engine.GetResources().LoadJson(AdNetworkScripts::kFile),
                                   std::string(AdNetworkScripts::kFile) + ".json"));
    platform.UsePublisherLogin(deployment.LoginScript());
    // Comes last: if an earlier step throws, the destructor of Game does not run, and the bridge
    // has not yet been handed an interop that would go away with the platform member.
    UABridge::Instance()->UseInterop(platform.GetInterop());
}

// The body runs before the members are destroyed, so the bridge lets go of the interop while the
// platform still exists. The bridge itself may already be gone, hence the check.
Game::~Game() {
    if (UABridge* bridge = engine::Singleton<UABridge>::Instance()) bridge->StopUsingInterop();
}

// The strings are the names data files use, so changing one breaks the files that mention it, even
// if the class keeps its name. A new component type needs a line here before a scene or template
// can name it.
void Game::RegisterComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<GameObjectPool>("GameObjectPool");
    registry.Register<GameLoader>("GameLoader");
    registry.Register<ObjEff>("ObjEff");
    registry.Register<DBEff>("DBEff");
    registry.Register<SpriteAlphaGroup>("SpriteAlphaGroup");
    registry.Register<AniEvent>("AniEvent");
    registry.Register<SFXManager>("SFXManager");
    registry.Register<CameraManager>("CameraManager");
    registry.Register<HPBar>("HPBar");
    registry.Register<Enemy>("Enemy");
    registry.Register<EnemyBullet>("EnemyBullet");
    registry.Register<Wall>("Wall");
    registry.Register<WallLook>("WallLook");
    registry.Register<SpawnManager>("SpawnManager");
    registry.Register<InputManager>("InputManager");
    registry.Register<Tower>("Tower");
    registry.Register<NormalArrow>("NormalArrow");
    registry.Register<FireBullet>("FireBullet");
    registry.Register<TracerBullet>("TracerBullet");
    registry.Register<EnergyWave>("EnergyWave");
    registry.Register<SkillRange>("SkillRange");
    registry.Register<RockSpear>("RockSpear");
    registry.Register<BladeStome>("BladeStome");
    registry.Register<SlowDown>("SlowDown");
    registry.Register<SlowDownEffAni>("SlowDownEffAni");
    registry.Register<ArcaneWall>("ArcaneWall");
    registry.Register<Lightning>("Lightning");
    registry.Register<UILayer>("UILayer");
    registry.Register<UIFinger>("UIFinger");
    registry.Register<UIGrayScale>("UIGrayScale");
    registry.Register<TeachFinger>("TeachFinger");
    registry.Register<FingerForVideo>("FingerForVideo");
    registry.Register<UIArrow>("UIArrow");
    registry.Register<UI_Loading>("UI_Loading");
    registry.Register<UI_Resolution>("UI_Resolution");
    registry.Register<TopBar>("TopBar");
    registry.Register<BattlePace>("BattlePace");
    registry.Register<PrivacyPolicy>("PrivacyPolicy");
    registry.Register<UI_Main>("UI_Main");
    registry.Register<UI_StageWin>("UI_StageWin");
    registry.Register<UI_StageLose>("UI_StageLose");
    registry.Register<UI_TipsSupportSkill>("UI_TipsSupportSkill");
    registry.Register<UI_Tips>("UI_Tips");
    registry.Register<UI_TopTips>("UI_TopTips");
    registry.Register<UI_Credit>("UI_Credit");
    registry.Register<UI_SkillInfo>("UI_SkillInfo");
    registry.Register<UI_Book>("UI_Book");
    registry.Register<UIItem_EnemyInfo>("UIItem_EnemyInfo");
    registry.Register<UIItem_Tips>("UIItem_Tips");
    // This and the next line are two different classes whose names differ only by an underscore;
    // data must use the exact spelling.
    registry.Register<UIButtonSound>("UIButtonSound");
    registry.Register<UI_ButtonSound>("UI_ButtonSound");
    registry.Register<UIItem_Turnplate>("UIItem_Turnplate");
    registry.Register<UIItem_MainUIGem>("UIItem_MainUIGem");
    registry.Register<UIItem_ImmediateSkillBar>("UIItem_ImmediateSkillBar");
    registry.Register<UIItem_AppointSkillBar>("UIItem_AppointSkillBar");
    registry.Register<UIItem_SkillBarItem>("UIItem_SkillBarItem");
    registry.Register<UI_Menu>("UI_Menu");
    registry.Register<SkillGridStore>("SkillGridStore");
    registry.Register<UIItem_SkillGrid>("UIItem_SkillGrid");
    registry.Register<UIItem_Gem>("UIItem_Gem");
    registry.Register<UIItem_UpgradeBtn>("UIItem_UpgradeBtn");
    registry.Register<UI_Language>("UI_Language");
    registry.Register<UIItem_LanBtn>("UIItem_LanBtn");
    registry.Register<UI_ADUpgrade>("UI_ADUpgrade");
    registry.Register<UI_ADMoreMoney>("UI_ADMoreMoney");
    registry.Register<UI_AutoShoot>("UI_AutoShoot");
    registry.Register<UI_ADMoreMagicGem>("UI_ADMoreMagicGem");
    registry.Register<UI_Rate>("UI_Rate");
    registry.Register<UI_TipRate>("UI_TipRate");
    registry.Register<UI_ExitGame>("UI_ExitGame");
    registry.Register<UI_Login>("UI_Login");
    registry.Register<ExitGame>("ExitGame");
}

// Objects are built in the order of the file, and some wake while being built, so moving an entry
// in the list can change what already exists when another one wakes.
void Game::BuildScene() {
    const nlohmann::json scene = engine.GetResources().LoadJson(kScene);
    const std::string file = std::string(kScene) + ".json";
    SetSortingLayers(scene, file);
    // The contains test has to come first: on a const json, operator[] with a missing key is
    // undefined behaviour. A scene that is not a JSON object fails it too and gets the same error.
    if (!scene.contains("objects") || !scene["objects"].is_array()) {
        throw engine::DataError::AtField(file, "/objects", "expected a list of objects");
    }
    const engine::ObjectBuilder builder(engine.GetScene(), file);
    const nlohmann::json& objects = scene["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Points at the entry for error messages: the fourth object is "/objects/3", as indices
        // start at 0.
        const nlohmann::json::json_pointer where = nlohmann::json::json_pointer("/objects") / i;
        try {
            // The null parent makes each listed object a root of the scene.
            builder.Build(objects[i], nullptr, where);
        } catch (const engine::DataError& error) {
            // A manager that refuses its settings as it wakes knows no file; the scene is it.
            if (error.NamesFile()) throw;
            throw engine::DataError::AtField(file, where, error.what());
        }
    }
}

// The key is optional: without it the layer names stay as they were. An empty list is accepted and
// sets no names.
void Game::SetSortingLayers(const nlohmann::json& scene, const std::string& file) {
    const auto layers = scene.find("sortingLayers");
    if (layers == scene.end()) return;
    // The array test is needed beside the element test: iterating a json string visits the string
    // itself once, so a plain "UI" would otherwise pass as a list of names.
    const bool texts = layers->is_array() &&
                       std::all_of(layers->begin(), layers->end(),
                                   [](const nlohmann::json& name) { return name.is_string(); });
    if (!texts) {
        throw engine::DataError::AtField(file, "/sortingLayers",
                                         "expected a list of layer names, back to front");
    }
    engine::SortingLayers::Instance().SetNames(layers->get<std::vector<std::string>>());
}

} // namespace td
