#pragma once

#include "battle/SkillHud.h"
#include "engine/Handle.h"
#include "engine/Singleton.h"

#include <functional>

namespace td {

// What the battle knows of the stage cycle that runs it: the scene object its enemies and
// projectiles stand under, whether a stage is being played, the battle screen it tells of the
// skills, where the menu asks for the next stage, and where it reports that the stage was won or
// lost. The cycle above the battle makes it, fills it in and listens to it, so that nothing in the
// battle reaches up into the cycle.
class BattleStage final : public engine::Singleton<BattleStage> {
public:
    struct Cycle {
        std::function<void()> start;
        std::function<void()> win;
        std::function<void()> loss;
    };

    explicit BattleStage(Cycle cycle);

    // Enemies and projectiles are placed under the scene object "Layer"; known after login. The
    // scene holds it, not the stage.
    engine::Handle<engine::Transform> Layer;
    bool IsStageRunning = false;
    // An ad-paid upgrade was taken since the last stage start: no other is offered before the
    // next one.
    bool IsThisLevelUseADUpgrade = false;
    // The battle screen, once the cycle has shown it; the screen holds itself, not the stage.
    engine::Handle<SkillHud> Hud;

    // The battle screen of the current stage, if one is shown.
    static SkillHud* ShownHud();
    // Whether a stage is being played; none is before the cycle has made its stage.
    static bool Running() {
        const BattleStage* stage = Instance();
        return stage && stage->IsStageRunning;
    }
    // Whether an ad-paid upgrade was taken since the last stage start.
    static bool UsedADUpgrade() {
        const BattleStage* stage = Instance();
        return stage && stage->IsThisLevelUseADUpgrade;
    }

    // The player pressed play: the cycle starts the next stage (not while one runs).
    void Start() const { cycle.start(); }
    // The last enemy of the plan is gone: the cycle ends the stage as won.
    void Win() const { cycle.win(); }
    // The wall fell: the cycle ends the stage as lost.
    void Fail() const { cycle.loss(); }

private:
    Cycle cycle;
};

} // namespace td
