#include "battle/SlowDown.h"

#include "battle/EnemyManager.h"
#include "battle/SkillManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace td {

void SlowDown::Awake() {
    animators = GetGameObject().GetComponentsInChildren<engine::Animator>(true);
}

// Switched off and on again, so a field placed over one still fading shows afresh instead of
// slowing enemies while it fades away.
void SlowDown::Init() {
    isEnd = false;
    GetGameObject().SetActive(false);
    GetGameObject().SetActive(true);
    timeCount = 0;
    LifeTime = SkillManager::Instance()->ParamFloat(Eu_SkillName::SlowDown, 0);
}

void SlowDown::Update() {
    timeCount += engine::Time::DeltaTime();
    if (isEnd) {
        if (timeCount > kFadeTime) GetGameObject().SetActive(false);
    } else if (timeCount >= LifeTime) {
        TurnOff();
    } else {
        EnemyManager::Instance()->SlowDownEnemey_RectRange(GetTransform().Position().x, kHalfWidth);
    }
}

void SlowDown::TurnOff() {
    timeCount = 0;
    isEnd = true;
    EnemyManager::Instance()->TurnNormalSpeed_All();
    for (engine::Animator* animator : animators) animator->SetBool("hide", true);
}

void SlowDown::OnStageEnd() {
    GetGameObject().SetActive(false);
}

} // namespace td
