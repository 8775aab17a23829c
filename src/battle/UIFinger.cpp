/*
 * Drives the pointing hand as a small state machine. The Show and Teach calls pick a target, start
 * an animation and, except for TeachFire, normally set fingerState; LateUpdate then moves the hand
 * for that state each frame. Drags and slashes are loops with a step counter of their own: the
 * drag advances by time and distance, the slash by distance and by the animation state being
 * played. Enemies are held through handles and checked with IsAlive before the hand is placed on
 * them.
 */
#include "battle/UIFinger.h"

#include "battle/BattleStage.h"
#include "battle/Enemy.h"
#include "battle/EnemyManager.h"
#include "battle/SkillHud.h"
#include "engine/Animator.h"
#include "engine/EventTrigger.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "ui/UILayer.h"

namespace td {

UIFinger* UIFinger::Get() {
    engine::GameObject* object = UILayer::Instance()->GetUIFingerObject();
    return object ? object->GetComponent<UIFinger>() : nullptr;
}

void UIFinger::Awake() {
    engine::GameObject& self = GetGameObject();
    // Placed at once, the pointer keeps the places it is moved to before the canvas lays it out.
    if (auto* rect = engine::RectTransform::Of(self)) rect->Place();
    animator = self.GetComponent<engine::Animator>();
    btn_finger = self.Find(kButtonPath);
    img_finger = self.Find(kHandPath);
    if (!btn_finger) return;
    if (auto* trigger = btn_finger->GetComponent<engine::EventTrigger>())
        trigger->On(engine::EventTriggerType::PointerDown).Add([this] { OnPointerDown(); });
    // The button stays off until a caller supplies an action for the press.
    btn_finger->SetActive(false);
}

void UIFinger::OnPointerDown() {
    if (btn_finger) btn_finger->SetActive(false);
    if (!OnPointDown) return;
    // Moved out and cleared before the call, because the action may itself call ShowOnEnemy and
    // store a new one; clearing afterwards would wipe that. The explicit null is needed as a
    // moved-from std::function has no specified content.
    const std::function<void()> once = std::move(OnPointDown);
    OnPointDown = nullptr;
    once();
}

bool UIFinger::IsPressable() const {
    return btn_finger && btn_finger->ActiveSelf();
}

void UIFinger::Active(bool isActive) {
    GetGameObject().SetActive(isActive);
}

void UIFinger::Show() {
    Active(true);
    // The picture is switched on as well, since a drag that ran out of enemies hides it separately
    // from the object.
    ShowHand(true);
}

void UIFinger::ShowHand(bool visible) {
    if (img_finger) img_finger->SetActive(visible);
}

// Played again, a state starts from its beginning.
void UIFinger::PlayState(std::string_view state) {
    if (animator) animator->Play(state);
}

void UIFinger::ShowOnEnemy(Enemy& enemy, std::function<void()> onPointDown) {
    Show();
    PlayState(kNormal);
    fingerState = FingerState::OnEnemy;
    targetEnemy = engine::Handle<Enemy>(enemy);
    OnPointDown = std::move(onPointDown);
    // The button takes presses only when there is an action to run; an empty one leaves the hand
    // as a mere pointer.
    if (btn_finger) btn_finger->SetActive(static_cast<bool>(OnPointDown));
    // Placed right away instead of waiting for LateUpdate; an enemy already dying hides the hand
    // here.
    FollowEnemy();
}

void UIFinger::ShowOnEnemyAuto() {
    Enemy* nearest = EnemyManager::Instance()->GetEnemy_NearestFromGoal();
    targetEnemy = nearest ? engine::Handle<Enemy>(*nearest) : engine::Handle<Enemy>{};
    if (!nearest) {
        Active(false);
        return;
    }
    Show();
    PlayState(kNormal);
    fingerState = FingerState::OnEnemyAuto;
    // An action still waiting from ShowOnEnemy keeps the button pressable here too.
    if (btn_finger) btn_finger->SetActive(static_cast<bool>(OnPointDown));
    FollowEnemy();
}

void UIFinger::TeachFire() {
    Show();
    GetTransform().SetLocalPosition(engine::Vector3::Zero());
    PlayState(kTeachFire);
}

void UIFinger::ShowOnImmediateSkillBar(Eu_SkillName skill) {
    Show();
    PlayState(kNormal);
    if (btn_finger) btn_finger->SetActive(false);
    // LateUpdate does nothing in this state, so the position set below is the only placement.
    fingerState = FingerState::OnImmediateSkill;
    if (SkillHud* hud = BattleStage::ShownHud())
        GetTransform().SetPosition(hud->GetSkillUIPos(skill));
}

void UIFinger::ShowOnAppoiontSkillBar(Enemy& enemy, Eu_SkillName skill) {
    targetEnemy = engine::Handle<Enemy>(enemy);
    fingerState = FingerState::OnAppoiontSkillEnemy;
    StartDrag(skill);
}

void UIFinger::ShowOnAppoiontSkillBar(engine::Vector3 pos, Eu_SkillName skill) {
    targetPos = pos;
    fingerState = FingerState::OnAppoiontSkillPos;
    StartDrag(skill);
}

void UIFinger::StartDrag(Eu_SkillName skill) {
    Show();
    if (btn_finger) btn_finger->SetActive(false);
    // With no HUD shown, the drag starts from the last button position remembered.
    if (SkillHud* hud = BattleStage::ShownHud()) bornPos = hud->GetSkillUIPos(skill);
    GetTransform().SetPosition(bornPos);
    AppoiontSkillStep = 0;
    AppoiontSkillStepTimeCount = 0;
    PlayState(kAppShow);
}

void UIFinger::TeachFingerSlash() {
    const std::vector<Enemy*> pair = EnemyManager::Instance()->GetTeachFingerSlashEnemy();
    if (pair.empty()) {
        Active(false);
        return;
    }
    if (pair.size() == 1) {
        // This switches the state to OnEnemy, so the hand keeps pointing at this enemy and does
        // not go back to slashing by itself when a second one appears.
        ShowOnEnemy(*pair[0], nullptr);
        return;
    }
    Show();
    fingerState = FingerState::TeachFingerSlash;
    fingerSlashFrom = engine::Handle<Enemy>(*pair[0]);
    fingerSlashTo = engine::Handle<Enemy>(*pair[1]);
    if (btn_finger) btn_finger->SetActive(false);
    GetTransform().SetPosition(OnInterface(*pair[0]));
    PlayState(kShowClick);
    // The hand is already placed and its click started, which is the work of step 0; later laps
    // begin there.
    teachFingerSlashStep = 1;
}

void UIFinger::LateUpdate() {
    switch (fingerState) {
    case FingerState::OnEnemy:
        FollowEnemy();
        break;
    case FingerState::OnEnemyAuto:
        FollowEnemyAuto();
        break;
    case FingerState::OnImmediateSkill:
        break;
    case FingerState::OnAppoiontSkillEnemy:
        UpdateDragOnEnemy();
        break;
    case FingerState::OnAppoiontSkillPos:
        ShowHand(true);
        UpdateDrag(UILayer::Instance()->WorldToUI(targetPos));
        break;
    case FingerState::TeachFingerSlash:
        UpdateSlash();
        break;
    }
}

void UIFinger::FollowEnemy() {
    const Enemy* enemy = targetEnemy.Get();
    if (!IsAlive(enemy)) {
        Active(false);
        return;
    }
    GetTransform().SetPosition(OnInterface(*enemy));
}

// Hidden and shown again on the next enemy, the hand's tap starts over there.
void UIFinger::FollowEnemyAuto() {
    if (!IsAlive(targetEnemy.Get())) {
        Active(false);
        ShowOnEnemyAuto();
        return;
    }
    GetTransform().SetPosition(OnInterface(*targetEnemy.Get()));
}

void UIFinger::UpdateDragOnEnemy() {
    if (!IsAlive(targetEnemy.Get())) {
        Enemy* other = EnemyManager::Instance()->GetEnemy_Random();
        targetEnemy = other ? engine::Handle<Enemy>(*other) : engine::Handle<Enemy>{};
        // Only the picture is hidden, and the early return below holds the drag at its current
        // step until another enemy turns up. A replacement found in mid-drag does not restart it:
        // the hand just bends toward the new target.
        ShowHand(other != nullptr);
        if (!other) return;
    }
    UpdateDrag(OnInterface(*targetEnemy.Get()));
}

// Loops through three steps: wait 0.8 s on the button, travel at 500 units a second, wait 0.9 s on
// the target. A way of 1000 units thus takes about 2 s. The target is passed in afresh each frame,
// so a moving enemy is followed during the travel and the wait.
void UIFinger::UpdateDrag(engine::Vector3 target) {
    switch (AppoiontSkillStep) {
    case 0:
        GetTransform().SetPosition(bornPos);
        AppoiontSkillStepTimeCount += engine::Time::DeltaTime();
        if (AppoiontSkillStepTimeCount >= kDragWaitOnButton) AppoiontSkillStep = 1;
        break;
    case 1:
        if (!MoveToward(target, kDragSpeed)) break;
        AppoiontSkillStep = 2;
        // Both waits share this counter, so it must be zeroed between them or the second would
        // start with the first one's time.
        AppoiontSkillStepTimeCount = 0;
        PlayState(kAppHide);
        break;
    default:
        GetTransform().SetPosition(target);
        AppoiontSkillStepTimeCount += engine::Time::DeltaTime();
        if (AppoiontSkillStepTimeCount < kDragWaitOnTarget) break;
        AppoiontSkillStep = 0;
        AppoiontSkillStepTimeCount = 0;
        PlayState(kAppShow);
        break;
    }
}

void UIFinger::UpdateSlash() {
    const Enemy* from = fingerSlashFrom.Get();
    const Enemy* to = fingerSlashTo.Get();
    if (!IsAlive(from) || !IsAlive(to)) {
        // Losing either enemy drops the whole cut and starts over with a new pair, or falls back
        // to pointing or hiding.
        TeachFingerSlash();
        return;
    }
    // Steps 1 and 3 wait for the animator to arrive at an end state that is not played from here.
    // Without an animator the name is empty and matches neither, so the hand stays on the first
    // enemy.
    const std::string_view playing = animator ? animator->CurrentStateName() : std::string_view{};
    switch (teachFingerSlashStep) {
    case 0:
        GetTransform().SetPosition(OnInterface(*from));
        PlayState(kShowClick);
        teachFingerSlashStep = 1;
        break;
    case 1:
        GetTransform().SetPosition(OnInterface(*from));
        if (playing == kShowClickEnd) teachFingerSlashStep = 2;
        break;
    case 2:
        if (!MoveToward(OnInterface(*to), kSlashSpeed)) break;
        PlayState(kUpHide);
        teachFingerSlashStep = 3;
        break;
    default:
        GetTransform().SetPosition(OnInterface(*to));
        if (playing == kUpHideEnd) teachFingerSlashStep = 0;
        break;
    }
}

bool UIFinger::MoveToward(engine::Vector3 target, float speed) {
    const engine::Vector3 position = GetTransform().Position();
    // Depth is left out, so the hand keeps its own z and only the distance on screen counts.
    const engine::Vector3 way{target.x - position.x, target.y - position.y, 0};
    const float step = speed * engine::Time::DeltaTime();
    const float distance = way.Magnitude();
    // Also keeps a zero distance from reaching the division below. At speed 400 and 0.02 s the
    // step is 8: from 20 away the hand moves 8, then 8, and with 4 left returns true; the caller's
    // next step puts it exactly on the target.
    if (distance <= step) return true;
    GetTransform().SetPosition(position + way / distance * step);
    return false;
}

engine::Vector3 UIFinger::OnInterface(const Enemy& enemy) {
    return UILayer::Instance()->WorldToUI(enemy.GetTransform().Position());
}

// A dying enemy still stands on the field for its fall, but is no longer one to point at.
bool UIFinger::IsAlive(const Enemy* enemy) {
    return enemy && !enemy->IsDead;
}

} // namespace td
