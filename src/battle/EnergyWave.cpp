/*
 * Sizes the wave when it is enabled, then moves it and strikes around it on each update, carrying
 * the list of struck IDs from one update to the next.
 */
#include "battle/EnergyWave.h"

#include "battle/EnemyManager.h"
#include "battle/SkillManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NumberText.h"

namespace td {

namespace {

// The skill's reach from its parameter text; nothing when the text is no number.
std::optional<float> ReachOf(const SkillInfo* record) {
    if (!record || !record->param) return std::nullopt;
    return engine::NumberText::ParseFloat(*record->param);
}

} // namespace

void EnergyWave::Enable() {
    if (const std::optional<float> reach =
            ReachOf(SkillManager::Instance()->GetSkillInfo(Eu_SkillName::EnergyWave))) {
        TriggerDistance = *reach;
    } else {
        // The wave still flies, with the reach it already had.
        engine::Log::Error("EnergyWave: the skill's reach is no number");
    }
    // A reach of 2.8 draws the ring at scale 2.
    GetTransform().SetLocalScale({TriggerDistance / kDrawnReach, TriggerDistance / kDrawnReach, 1});
    // Without this, a reused wave would spare enemies struck on its previous flight.
    damagedEnemyIDList.clear();
}

void EnergyWave::Update() {
    MoveForward();
    EnemyManager::Instance()->DamageEnemy_CircleRange_All(
        GetTransform().Position(), TriggerDistance, Eu_SkillName::EnergyWave, &damagedEnemyIDList);
}

} // namespace td
