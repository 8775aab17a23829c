/*
 * Keeps one record per stage in the run's measures: a start appends it from the save, money and
 * skill events add to the last record as they are heard, and the finish fills in the outcome. The
 * last record stays open until the next start, so coins earned or spent between stages go to the
 * stage just played. OnStageFinished writes to the last record unchecked, so a start must have
 * come first.
 */
#include "app/StageMeter.h"

#include "battle/SpawnManager.h"
#include "battle/Wall.h"
#include "core/EventManager.h"
#include "persistence/SaveData.h"

namespace td {

namespace {

int Saved(Eu_FX key) {
    return SaveData::Instance()->GetInt(key);
}

} // namespace

StageMeter::StageMeter(RunMeasures& into)
    : measures(into)
    , money(Saved(Eu_FX::Money)) {
    EventManager<>::Instance()->Registe(Eu_Event::OnMoneyChange,
                                        {this, &StageMeter::OnMoneyChange});
    EventManager<Eu_SkillName>::Instance()->Registe(Eu_Event::OnUseSkill,
                                                    {this, &StageMeter::OnUseSkill});
}

StageMeter::~StageMeter() {
    // A bus may be gone before the meter is, so both are looked up again and tested separately.
    if (auto* bus = EventManager<>::Instance()) {
        bus->UnRegiste(Eu_Event::OnMoneyChange, {this, &StageMeter::OnMoneyChange});
    }
    if (auto* bus = EventManager<Eu_SkillName>::Instance()) {
        bus->UnRegiste(Eu_Event::OnUseSkill, {this, &StageMeter::OnUseSkill});
    }
}

void StageMeter::OnStageStarted() {
    money = Saved(Eu_FX::Money);
    measures.stages.push_back({.level = Saved(Eu_FX::Level),
                               .moneyAtStart = money,
                               .atkLv = Saved(Eu_FX::AtkLv),
                               .skillLv = Saved(Eu_FX::SkillLv),
                               .expectHp = Saved(Eu_FX::LevelExpectHP),
                               .moveSpeed = Saved(Eu_FX::Diff_MoveSpeed),
                               .roundInterval = Saved(Eu_FX::Diff_RoundInterval)});
}

void StageMeter::OnStageFinished(const StageLoop::StageReport& report) {
    RunMeasures::Stage& stage = measures.stages.back();
    stage.result = report.result;
    stage.seconds = report.seconds;
    stage.wall = report.wall;
    stage.spawned = report.spawned;
    stage.spawnedByKind = SpawnManager::Instance()->spawnedByKind;
    for (Eu_EnemyType kind : AllEnemyTypes()) {
        // Kinds are numbered from 1 and the array from 0, hence the minus one.
        stage.wallLostTo[static_cast<std::size_t>(kind) - 1] = Wall::Instance()->LostTo(kind);
    }
}

// Changes before the first stage are the run's starting point, not any stage's.
void StageMeter::OnMoneyChange() {
    const int now = Saved(Eu_FX::Money);
    const int change = now - money;
    money = now;
    if (measures.stages.empty()) return;
    RunMeasures::Stage& stage = measures.stages.back();
    if (change > 0) {
        stage.earned += change;
    } else {
        // The change is zero or negative here: going from 500 to 380 coins gives -120, and
        // subtracting it adds 120 to what was spent.
        stage.spent -= change;
    }
}

void StageMeter::OnUseSkill(Eu_SkillName skill) {
    if (measures.stages.empty()) return;
    ++measures.stages.back().skillUses[static_cast<std::size_t>(skill)];
}

} // namespace td
