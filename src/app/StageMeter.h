#pragma once

#include "app/RunMeasures.h"
#include "app/StageLoop.h"

namespace td {

// Fills a run's measures as its stages start and end: the save, the spawner and the wall are read
// once at each end, and only the bus's money and skill events are heard in between, so nothing
// is looked up while a stage plays. Lives inside the game it measures (the buses are the scene's).
class StageMeter final {
public:
    explicit StageMeter(RunMeasures& into);
    ~StageMeter();
    StageMeter(const StageMeter&) = delete;
    StageMeter& operator=(const StageMeter&) = delete;

    // Heard just after the play button started a stage, before anything of it spawned.
    void OnStageStarted();
    void OnStageFinished(const StageLoop::StageReport& report);

private:
    void OnMoneyChange();
    void OnUseSkill(Eu_SkillName skill);

    RunMeasures& measures;
    // The coins when last heard of, to tell what the next change added or took.
    int money = 0;
};

} // namespace td
