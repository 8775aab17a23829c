#include "app/SkillCaster.h"

#include "battle/BattleStage.h"
#include "battle/Enemy.h"
#include "battle/EnemyManager.h"
#include "battle/Tower.h"
#include "engine/Engine.h"
#include "engine/Input.h"

namespace td {

SkillCaster::SkillCaster(engine::Engine& owner, Eu_SkillName toCast)
    : engine(owner)
    , skill(toCast)
    , eyes(owner) {}

bool SkillCaster::BeforeFrame() {
    if (cast) {
        if (!NeedsAimBot()) Swipe();
        return false;
    }
    if (!IsTimeToCast()) return false;
    Tower::Instance()->UseSkill(skill);
    cast = true;
    return true;
}

bool SkillCaster::IsTimeToCast() const {
    const BattleStage* stage = BattleStage::Instance();
    if (!stage || !stage->IsStageRunning || !Tower::Instance()) return false;
    const Enemy* nearest = EnemyManager::Instance()->GetEnemy_NearestFromGoal();
    return nearest && nearest->StandsAt().x <= kCastReachX;
}

// Left of the enemy, then right of it, then up: one slash through it, from where it stood when
// the swipe began.
void SkillCaster::Swipe() {
    engine::Input& input = engine.GetInput();
    if (swipeFrame == 0) {
        const std::optional<engine::Vector3> enemy = eyes.NearestEnemyOnScreen();
        if (!enemy) return;
        swipeFrom = *enemy;
    }
    const int phase = swipeFrame / kSwipeHalfFrames;
    const float side = phase == 0 ? -kSwipeHalfWidth : kSwipeHalfWidth;
    input.SetPointer(swipeFrom + engine::Vector3{side, 0, 0}, phase < 2);
    swipeFrame = phase < 2 ? swipeFrame + 1 : 0;
}

} // namespace td
