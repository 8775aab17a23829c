/*
 * Plays a stage's spawn plan as a coroutine. Each entry becomes a single enemy or a squad grid,
 * and both paths end in SpawnEnemy, which takes a pooled object, numbers it, gives it a drawing
 * order and stands it on its lane. The object number, the counts by kind and the lanes' drawing
 * orders are shared by all spawns and start again with each stage. An entry that cannot be spawned
 * is skipped, and the coroutine carries on towards the win.
 */
#include "battle/SpawnManager.h"

#include "balance/ConfigManager.h"
#include "battle/BattleStage.h"
#include "battle/Enemy.h"
#include "battle/EnemyManager.h"
#include "battle/UIFinger.h"
#include "core/Eu_EnemyType.h"
#include "core/EventManager.h"
#include "core/GameObjectPool.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "ui/UILayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <optional>

namespace td {

namespace {

// Guards the indexes into order_list and the spawn points, so a lane must pass here before it is
// cast to unsigned.
bool IsLane(int layer) {
    return layer >= 0 && layer < SpawnManager::kLaneCount;
}

// The kind a squad cell stands for: its first kind for a 1-cell, its second for a 2-cell.
std::optional<int> KindOfCell(int cell, const std::vector<int>& enemyIDs) {
    // Any cell but 2 takes the first kind; a 2-cell with only one kind listed gives nothing, and
    // the caller skips it.
    const std::size_t index = cell == 2 ? 1 : 0;
    if (index >= enemyIDs.size()) return std::nullopt;
    return enemyIDs[index];
}

} // namespace

void SpawnManager::Awake() {
    ClaimInstance();
}

void SpawnManager::Start() {
    if (UIFinger* finger = UIFinger::Get()) uiFinger = engine::Handle<UIFinger>(*finger);
    UILayer::Instance()->SetUIFingerActive(false);
}

void SpawnManager::OnStageStart() {
    ResetCounters();
    StartCoroutine(Coroutine_SpawnEnemy());
}

void SpawnManager::ResetCounters() {
    objcetIDCount = 0;
    spawnedByKind = {};
    order_list = {};
}

engine::Routine SpawnManager::Coroutine_SpawnEnemy() {
    // A copy held by the coroutine, so the loop's references stay valid across its waits whatever
    // happens to the manager's list.
    const std::vector<SpawnInfo> plan = ConfigManager::Instance()->SpawnInfoList;
    const float totalTime =
        std::accumulate(plan.begin(), plan.end(), 0.0f,
                        [](float sum, const SpawnInfo& entry) { return sum + entry.CoolDownTime; });
    float passTime = 0;
    for (const SpawnInfo& entry : plan) {
        // An entry without a cool-down skips the wait below, so the next one spawns in the same
        // frame.
        Spawn(entry);
        // A cleared field has nothing left to wait for: the next entry comes at once.
        for (float coolDownTimeCount = 0;
             entry.CoolDownTime > 0 && coolDownTimeCount < entry.CoolDownTime;) {
            co_await engine::NextFrame{};
            coolDownTimeCount += engine::Time::DeltaTime();
            ReportProgress(coolDownTimeCount + passTime, totalTime);
            if (EnemyManager::Instance()->IsAllEnemyDie()) break;
        }
        // The full planned time counts even after an early break, so progress jumps: with waits of
        // 10 and 30 seconds, clearing the first after 4 takes it from 0.1 to just over 0.25.
        passTime += entry.CoolDownTime;
    }
    while (!EnemyManager::Instance()->IsAllEnemyDie())
        co_await engine::WaitSeconds{kClearFieldCheck};
    // An early clear can leave the last report short of 1, so progress is filled up before the
    // win.
    ReportProgress(1, 1);
    BattleStage::Instance()->Win();
}

void SpawnManager::ReportProgress(float passed, float totalTime) const {
    // Needs a total above zero; the wait loop reports only during an entry whose own cool-down is
    // positive.
    EventManager<float>::Instance()->Fire(Eu_Event::OnStageProcessChange, passed / totalTime);
}

void SpawnManager::Spawn(const SpawnInfo& entry) {
    if (entry.EnemyIDList.empty()) {
        engine::Log::Error("SpawnManager: a plan entry names no enemy");
        return;
    }
    if (entry.IsSquad()) {
        SpawnEnemySquad(entry.EnemyIDList, entry.SquadID, entry.Layer, kSquadX);
    } else {
        // Only the first kind counts here, and the 0 asks for the lane's own spawn point.
        SpawnEnemyNormal(entry.EnemyIDList[0], entry.Layer, 0);
    }
}

// Rows go down the lanes from the squad's first one; columns go back from `posX`.
void SpawnManager::SpawnEnemySquad(const std::vector<int>& enemyIDs, const std::string& squadID,
                                   int layer, float posX) {
    const EnemySquadCFG* squad =
        ConfigManager::Instance()->enemySquadManager.GetSquadCFGByID(squadID);
    // Weight is the grid's width and the divisor below, so zero must not get past this check.
    if (!squad || squad->Weight <= 0) {
        engine::Log::Error(fmt::format("SpawnManager: there is no squad {0}", squadID));
        return;
    }
    const bool withStones =
        std::ranges::find(enemyIDs, static_cast<int>(Eu_EnemyType::stone)) != enemyIDs.end();
    // One stone kind in the entry widens every column of the squad.
    const float column = withStones ? kStoneSquadColumn : kSquadColumn;
    for (std::size_t n = 0; n < squad->Squad.size(); ++n) {
        const int cell = squad->Squad[n];
        if (cell == 0) continue;
        const std::optional<int> kind = KindOfCell(cell, enemyIDs);
        if (!kind) {
            engine::Log::Error(
                fmt::format("SpawnManager: the squad {0} has two kinds, its entry one", squadID));
            continue;
        }
        const int width = squad->Weight;
        const int row = static_cast<int>(n) / width;
        const int col = static_cast<int>(n) % width;
        // With width 3, cell 4 is row 1, column 1: from lane 2 and x 8.6 it lands in lane 3 at
        // 9.6, or at 10.1 with stones. Rows beyond the last lane are turned away one by one in
        // SpawnEnemy.
        SpawnEnemyNormal(*kind, layer + row, posX + static_cast<float>(col) * column);
    }
}

// Only the sign of the offset matters to SpawnEnemy, which picks the distance and drawing order
// itself.
void SpawnManager::SpawnEnemyNormal(int enemyID, int layer, float posX) {
    if (enemyID != static_cast<int>(Eu_EnemyType::slm)) {
        SpawnEnemy(enemyID, layer, 0, posX);
        return;
    }
    SpawnEnemy(enemyID, layer, 1, posX);
    SpawnEnemy(enemyID, layer, -1, posX);
}

std::string SpawnManager::EnemyTemplateName(int enemyID) {
    return enemyID < 10 ? fmt::format("enemy0{0}", enemyID) : fmt::format("enemy{0}", enemyID);
}

Enemy* SpawnManager::SpawnEnemy(int enemyID, int layer, float YOffset, float x) {
    if (!IsLane(layer)) {
        engine::Log::Error(fmt::format("SpawnManager: there is no lane {0}", layer));
        return nullptr;
    }
    const std::string name = EnemyTemplateName(enemyID);
    engine::GameObject* object = GameObjectPool::Instance()->GetObject(name);
    if (!object) return nullptr;
    Enemy* enemy = object->GetComponent<Enemy>();
    if (!enemy || !enemy->HasParts()) {
        engine::Log::Error(fmt::format(
            "SpawnManager: the template {0} lacks an Enemy with \"model/Armature\" and \"shadow\"",
            name));
        // Handed back before any counter moves, so a failed spawn uses up no number or drawing
        // order.
        GameObjectPool::Instance()->ReturnObject(*object);
        return nullptr;
    }
    enemy->Init(enemyID, objcetIDCount);
    objcetIDCount += 1;
    // Kind numbers start at 1 and slots at 0, so kind 3 is counted in slot 2.
    ++spawnedByKind[static_cast<std::size_t>(enemy->enemyType) - 1];

    const int order = order_list[static_cast<std::size_t>(layer)];
    order_list[static_cast<std::size_t>(layer)] += kOrderStep;
    // A pair arriving at orders 40 and 60 is drawn at -960 for the upper one and 1060 for the
    // lower.
    if (YOffset < 0) enemy->ExtraSortingY = kPairSortingY;
    if (YOffset > 0) enemy->ExtraSortingY = -kPairSortingY;
    enemy->SetSortingLayer(layer, order + enemy->ExtraSortingY);

    engine::Vector3 position =
        ConfigManager::Instance()->EnemySpawnPointArray[static_cast<std::size_t>(layer)];
    // Zero means "no x given", so an enemy cannot be asked to stand at exactly x = 0.
    if (x != 0) position.x = x;
    if (YOffset < 0) position.y -= kPairOffsetY;
    if (YOffset > 0) position.y += kPairOffsetY;
    // The shadow, not the body's origin, stands on the lane line.
    position.y -= enemy->Shadow().GetTransform().LocalPosition().y;
    object->GetTransform().SetPosition(position);
    if (engine::Transform* stage = BattleStage::Instance()->Layer.Get()) {
        object->SetParent(&stage->GetGameObject());
    }
    // Comes last, because position and parent are settled only now.
    enemy->NoteWhereItStands();
    return enemy;
}

// Uses up the lane's next order, just as a spawn does, so the caller and the next enemy never
// share one. An unknown lane gives 0 and moves no counter.
int SpawnManager::GetLayerFront(int layer) {
    if (!IsLane(layer)) return 0;
    const int order = order_list[static_cast<std::size_t>(layer)];
    order_list[static_cast<std::size_t>(layer)] += kOrderStep;
    return order;
}

} // namespace td
