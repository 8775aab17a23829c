#pragma once

#include "core/Eu_SkillName.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Vector3.h"

#include <functional>
#include <string_view>

namespace engine {
class Animator;
class EventTrigger;
class GameObject;
} // namespace engine

namespace td {

class Enemy;

// What the battle's pointing hand is doing.
enum class FingerState {
    OnEnemy = 0,
    OnEnemyAuto = 1,
    OnAppoiontSkillEnemy = 2,
    OnAppoiontSkillPos = 3,
    OnImmediateSkill = 4,
    TeachFingerSlash = 5,
};

// The one pointing hand of the battle. The lessons point it at an enemy to tap, rest it on a
// skill's button, drag it from an aimed skill's button onto an enemy or a spot, or sweep it
// from one enemy to another to show the finger slash; the battle screen points it at the enemy
// nearest the wall when the player has been idle. The interface root owns its object and shows
// or hides it; what it shows is decided here, after every other update of the frame, so it
// stands on this frame's picture.
//
// The hand is drawn pressing (its "finger" node shrunk below its rest size) for as long as a
// player following it would hold the screen: the tap of "Normal", the whole of a drag from
// "AppShow" to "AppHide", a slash from "ShowClick" to "UpHide", and the sweep of "TeachFire".
class UIFinger final : public engine::Behaviour {
public:
    static constexpr int kExecutionOrder = 100;
    // Seconds on the button before the drag, and on the target after it.
    static constexpr float kDragWaitOnButton = 0.8f;
    static constexpr float kDragWaitOnTarget = 0.9f;
    // In interface units per second.
    static constexpr float kDragSpeed = 500;
    static constexpr float kSlashSpeed = 400;

    static constexpr std::string_view kNormal = "Normal";
    static constexpr std::string_view kTeachFire = "TeachFire";
    static constexpr std::string_view kAppShow = "AppShow";
    static constexpr std::string_view kAppHide = "AppHide";
    static constexpr std::string_view kShowClick = "ShowClick";
    static constexpr std::string_view kShowClickEnd = "ShowClickEnd";
    static constexpr std::string_view kUpHide = "UpHide";
    static constexpr std::string_view kUpHideEnd = "UpHideEnd";
    static constexpr const char* kButtonPath = "btn_finger";
    static constexpr const char* kHandPath = "finger/img_finger";

    // The hand of the interface root; null when its template is missing.
    static UIFinger* Get();

    // Shows or hides the pointer as a whole.
    void Active(bool isActive);
    // Points at `enemy`; with `onPointDown` the pointer itself can be pressed, once.
    void ShowOnEnemy(Enemy& enemy, std::function<void()> onPointDown);
    // Points at the enemy nearest the wall, and at the next nearest whenever that one dies;
    // hidden while the field is clear.
    void ShowOnEnemyAuto();
    // The fire demonstration at the middle of the screen; what the hand does otherwise stays.
    void TeachFire();
    void ShowOnImmediateSkillBar(Eu_SkillName skill);
    // Drags from the skill's button onto the enemy, or onto the battle-world spot, again and
    // again.
    void ShowOnAppoiontSkillBar(Enemy& enemy, Eu_SkillName skill);
    void ShowOnAppoiontSkillBar(engine::Vector3 pos, Eu_SkillName skill);
    // Cuts from one enemy to another, again and again; on a lone enemy the hand only points.
    void TeachFingerSlash();

    FingerState State() const { return fingerState; }
    // The enemy pointed at; null when none is.
    Enemy* TargetEnemy() const { return targetEnemy.Get(); }
    engine::Vector3 TargetPos() const { return targetPos; }
    int DragStep() const { return AppoiontSkillStep; }
    int SlashStep() const { return teachFingerSlashStep; }
    bool IsPressable() const;
    // The hand's picture, below the "finger" node that presses; null without one.
    const engine::GameObject* Hand() const { return img_finger; }

    int ExecutionOrder() const override { return kExecutionOrder; }

private:
    void Awake() override;
    void LateUpdate() override;
    void OnPointerDown();
    void Show();
    void ShowHand(bool visible);
    void PlayState(std::string_view state);
    void StartDrag(Eu_SkillName skill);
    void FollowEnemy();
    void FollowEnemyAuto();
    void UpdateDragOnEnemy();
    void UpdateDrag(engine::Vector3 target);
    void UpdateSlash();
    // Moves toward `target` by `speed` this frame; true, without moving, once the step would
    // reach it.
    bool MoveToward(engine::Vector3 target, float speed);
    static engine::Vector3 OnInterface(const Enemy& enemy);
    static bool IsAlive(const Enemy* enemy);

    engine::Handle<Enemy> targetEnemy;
    engine::Vector3 targetPos;
    std::function<void()> OnPointDown;
    engine::GameObject* btn_finger = nullptr;
    FingerState fingerState = FingerState::OnEnemy;
    engine::Vector3 bornPos;
    engine::GameObject* img_finger = nullptr;
    engine::Animator* animator = nullptr;
    int teachFingerSlashStep = 0;
    engine::Handle<Enemy> fingerSlashFrom;
    engine::Handle<Enemy> fingerSlashTo;
    int AppoiontSkillStep = 0;
    float AppoiontSkillStepTimeCount = 0;
};

} // namespace td
