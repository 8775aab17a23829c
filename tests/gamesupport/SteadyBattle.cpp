#include "gamesupport/SteadyBattle.h"

#include "balance/ConfigManager.h"
#include "balance/SpawnInfo.h"
#include "battle/Enemy.h"
#include "battle/EnemyManager.h"
#include "battle/NormalArrow.h"
#include "battle/SpawnManager.h"
#include "battle/Tower.h"
#include "core/GameObjectPool.h"
#include "engine/GameObject.h"
#include "engine/HeadlessRenderDevice.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/Resources.h"
#include "game/GameLoader.h"
#include "persistence/SaveData.h"
#include "services/PrivacyPolicy.h"
#include "ui/UIWindow.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace support {

namespace {

// A stage far enough on that the crossbow has its gems, and no lesson.
constexpr int kLevel = 40;
constexpr std::size_t kLanes = td::SpawnManager::kLaneCount;
constexpr float kRightEdge = td::ConfigManager::EnemySpawnX;
// Long enough for the resolution window to adapt the screen and close, opening the menu the
// stage starts from.
constexpr int kSettleFrames = 120;
// More than the field ever has out at once beyond what stands on it.
constexpr int kSpareEnemies = 4;
constexpr int kSpareEffects = 24;

engine::Engine::Setup HeadlessSetup(engine::HeadlessRenderDevice*& device) {
    engine::Engine::Setup setup;
    auto made = std::make_unique<engine::HeadlessRenderDevice>();
    device = made.get();
    setup.render = std::move(made);
    setup.seed = 1;
    setup.dataFolder = engine::Resources::LocateDataFolder(std::nullopt);
    setup.store = std::make_unique<engine::MemoryPreferenceStore>();
    return setup;
}

int FramesOf(double seconds) {
    return static_cast<int>(std::ceil(seconds / td::Game::kFrameTime));
}

// The share of a stretch at which the `index`th of `count` things stands, so that they stand
// evenly along it, none at either end.
float EvenlyAt(std::size_t index, std::size_t count) {
    return (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
}

void StepGame(td::Game& game, int frames) {
    for (int frame = 0; frame < frames; ++frame) game.StepFrame();
}

void MoveToX(engine::Transform& transform, float x) {
    const engine::Vector3 at = transform.Position();
    transform.SetPosition({x, at.y, at.z});
}

float LineOf(const td::Enemy& enemy) {
    return enemy.cfg.attackDistance + SteadyBattle::kLineMargin;
}

} // namespace

SteadyBattle::SteadyBattle(Size size, Arrows arrows)
    : mode(arrows)
    , game(HeadlessSetup(device)) {
    td::PrivacyPolicy::StoreConsent();
    game.StepFrame();
    td::GameLoader::Instance()->OnLoginSucess();
    StepGame(game, kSettleFrames);
    StartStage();
    FillPools();

    // The plan's enemy, at the right edge, takes the first place.
    enemiesOnField.assign(static_cast<std::size_t>(size.enemies), Registry().AllEnemies().front());
    for (std::size_t slot = 1; slot < enemiesOnField.size(); ++slot) {
        td::Enemy& enemy = Spawn(slot);
        // Through the enemy, which notes where it stands for the registry's scans.
        const engine::Vector3 at = enemy.GetTransform().Position();
        enemy.MoveTo(
            {kRightEdge - (kRightEdge - LineOf(enemy)) * EvenlyAt(slot, enemiesOnField.size()),
             at.y, at.z});
    }
    arrowsInFlight.resize(static_cast<std::size_t>(size.arrows));
    for (std::size_t slot = 0; slot < arrowsInFlight.size(); ++slot) {
        engine::Transform& arrow = Shoot(slot).GetTransform();
        const float muzzle = arrow.Position().x;
        MoveToX(arrow, muzzle + (kRightEdge - muzzle) * EvenlyAt(slot, arrowsInFlight.size()));
    }
}

// The stage cycle's own start, but with a plan of one entry that waits out any run: the spawner
// sends its one enemy and then reports the stage's progress every frame, as in the middle of a
// stage, while this battle sends all the others.
void SteadyBattle::StartStage() {
    td::SaveData::Instance()->PutLevel(kLevel);
    td::GameLoader::Instance()->StageStart();
    constexpr float kForever = std::numeric_limits<float>::max();
    td::ConfigManager::Instance()->SpawnInfoList = {
        td::SpawnInfo(kForever, {static_cast<int>(KindOf(0))}, LaneOf(0), 1, "")};
    // The menu the login opened closes first.
    StepGame(game, FramesOf(td::UIWindow::kCloseBlockTime + td::GameLoader::kStageOpening) + 1);
    // The crossbow holds its fire: every arrow in the air is one of this battle's.
    td::Tower::Instance()->AutoShootEnable = false;
}

// A pool makes a new object whenever more of a kind are out at once than ever before, and a
// battle that keeps its size still reaches a new most now and then (a pool holds what comes back
// for a few frames before it hands it out again). Given spares first, the pools hand out only
// what they have, so what the frames are weighed by is their own work.
void SteadyBattle::FillPools() {
    for (const td::Eu_EnemyType kind : kKinds) {
        for (int spare = 0; spare < kSpareEnemies; ++spare) {
            td::Enemy& enemy =
                *td::SpawnManager::Instance()->SpawnEnemy(static_cast<int>(kind), 0, 0, 0);
            Registry().RemoveEnemy(enemy);
            enemy.ClearAndGoToPool();
            ++replacedAtLine;
        }
    }
    td::GameObjectPool& pool = *td::GameObjectPool::Instance();
    // What a struck enemy shows: its bar, the arrow's mark, and the puff it leaves as it dies.
    for (const char* effect : {"HPBar", "hitArrow", "leave"}) {
        std::vector<engine::GameObject*> spares;
        for (int spare = 0; spare < kSpareEffects; ++spare)
            spares.push_back(pool.GetObject(effect));
        for (engine::GameObject* spare : spares) pool.ReturnObject(*spare);
    }
}

td::EnemyManager& SteadyBattle::Registry() {
    return *td::EnemyManager::Instance();
}

void SteadyBattle::StepFrame() {
    game.StepFrame();
    KeepSize();
}

void SteadyBattle::StepHeadlessFrame() {
    device->SetPicture(engine::HeadlessRenderDevice::Picture::Unwanted);
    StepFrame();
    device->SetPicture(engine::HeadlessRenderDevice::Picture::Wanted);
}

void SteadyBattle::StepFrames(int count) {
    for (int frame = 0; frame < count; ++frame) StepFrame();
}

void SteadyBattle::StepLogic() {
    game.GetEngine().StepLogic(td::Game::kFrameTime);
    KeepSize();
}

void SteadyBattle::ShowFrame() {
    game.GetEngine().ShowFrame();
}

// Each place keeps its kind and lane through every replacement, so the field holds as many of
// each kind as it began with and the pools soon have all the objects it ever needs.
void SteadyBattle::KeepSize() {
    for (std::size_t slot = 0; slot < enemiesOnField.size(); ++slot) {
        td::Enemy& enemy = *enemiesOnField[slot];
        if (enemy.IsDead) {
            Spawn(slot);
        } else if (enemy.GetTransform().Position().x <= LineOf(enemy)) {
            Registry().RemoveEnemy(enemy);
            enemy.ClearAndGoToPool();
            ++replacedAtLine;
            Spawn(slot);
        }
    }
    ReshootEndedArrows();
}

// Lanes in turn, and the kinds in turn within each lane, so that every lane holds every kind.
td::Eu_EnemyType SteadyBattle::KindOf(std::size_t slot) {
    return kKinds[slot / kLanes % kKinds.size()];
}

int SteadyBattle::LaneOf(std::size_t slot) {
    return static_cast<int>(slot % kLanes);
}

td::Enemy& SteadyBattle::Spawn(std::size_t slot) {
    td::Enemy& enemy = *td::SpawnManager::Instance()->SpawnEnemy(static_cast<int>(KindOf(slot)),
                                                                 LaneOf(slot), 0, 0);
    enemiesOnField[slot] = &enemy;
    return enemy;
}

void SteadyBattle::ReshootEndedArrows() {
    for (std::size_t slot = 0; slot < arrowsInFlight.size(); ++slot) {
        if (!arrowsInFlight[slot]->GetGameObject().ActiveSelf()) Shoot(slot);
    }
}

td::NormalArrow& SteadyBattle::Shoot(std::size_t slot) {
    auto& arrow = *td::Tower::Instance()->SpawnBullet<td::NormalArrow>(td::Eu_ResName::bulletArrow);
    arrow.SetData(kHitsPerArrow);
    engine::Transform& transform = arrow.GetTransform();
    transform.SetPosition({transform.Position().x, RowOf(slot), 0});
    transform.SetEulerZ(0);
    arrowsInFlight[slot] = &arrow;
    return arrow;
}

// Hitting arrows keep to the lanes in turn; scanning ones take turns above and below the field.
float SteadyBattle::RowOf(std::size_t slot) const {
    const auto& lanes = td::ConfigManager::Instance()->EnemySpawnPointArray;
    if (mode == Arrows::Hit) return lanes[slot % lanes.size()].y;
    const auto [lowest, highest] =
        std::ranges::minmax(lanes, {}, [](const engine::Vector3& lane) { return lane.y; });
    return slot % 2 == 0 ? highest.y + kScanClearance : lowest.y - kScanClearance;
}

long long SteadyBattle::Kills() const {
    return Registry().DeadCount() - replacedAtLine;
}

bool SteadyBattle::AnyEnemyHurt() const {
    return std::ranges::any_of(Registry().AllEnemies(),
                               [](const td::Enemy* enemy) { return enemy->HP < enemy->Max_HP; });
}

std::size_t SteadyBattle::ArrowsInFlight() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(arrowsInFlight, [](const td::NormalArrow* arrow) {
            return arrow->GetGameObject().ActiveSelf();
        }));
}

std::size_t SteadyBattle::EnemiesAlive() const {
    return Registry().AllEnemies().size();
}

} // namespace support
