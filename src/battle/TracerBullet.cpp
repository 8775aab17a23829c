/*
 * Runs a homing bolt as one coroutine from spawn to burst. AfterEnable starts Life, which floats
 * the bolt without testing for hits, then repeats each frame: HitSomething, re-aim, speed up,
 * move. A hit hands the bolt back to its pool and ends the loop. The animations only follow along;
 * the flight works without them.
 */
#include "battle/TracerBullet.h"

#include "battle/DBEff.h"
#include "battle/Enemy.h"
#include "battle/EnemyManager.h"
#include "battle/Tower.h"
#include "core/Eu_ResName.h"
#include "engine/Armature.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"

#include <algorithm>

namespace td {

namespace {
constexpr const char* kIn = "in";
constexpr const char* kRun = "run";
constexpr const char* kInFly = "inFly";
constexpr const char* kRunFly = "runFly";

engine::Random& Draws() {
    return engine::Engine::Instance()->GetRandom();
}
} // namespace

void TracerBullet::Fields(engine::FieldVisitor& fields) {
    Bullet_Base::Fields(fields);
    fields("FloatSpeed", FloatSpeed)("PlusSpeed", PlusSpeed)("MaxSpeed", MaxSpeed);
}

void TracerBullet::Init() {
    const engine::GameObject* body = GetGameObject().Find("Armature");
    armature = body ? body->GetComponent<engine::Armature>() : nullptr;
    if (armature) {
        armature->AddEventListener(engine::ArmatureEventType::Complete,
                                   {this, &TracerBullet::OnArmatureComplete});
    }
}

// Each intro plays once and hands over to its endless loop. No null check is needed, since the
// listener is added only to an armature that was found.
void TracerBullet::OnArmatureComplete(const engine::ArmatureEvent& event) {
    if (event.animationName == kIn) armature->Play(kRun, engine::Armature::kForever);
    if (event.animationName == kInFly) armature->Play(kRunFly, engine::Armature::kForever);
}

void TracerBullet::AfterEnable() {
    if (armature) armature->Play(kIn, 1);
    // Tower::SpawnBullet runs this before its caller holds the bolt, so SetTarget follows later;
    // Life reads the target only after the float, which leaves time for that.
    StartCoroutine(Life());
}

engine::Routine TracerBullet::Life() {
    engine::Transform& transform = GetTransform();
    const engine::Vector3 hop{Draws().Range(-1.0f, 1.0f), Draws().Range(-1.0f, 1.0f), 0};
    LookAt2D2(transform.Position() + hop);
    transform.SetPosition(transform.Position() + hop);
    const engine::Vector3 floatTarget =
        transform.Position() + hop.Normalized() * Draws().Range(0.0f, kFloatReach);
    for (float floated = 0; floated < kFloatTime; floated += engine::Time::DeltaTime()) {
        // Closes a share of the remaining gap, so the bolt slows as it nears: FloatSpeed 3 in a
        // 0.02 s frame covers 6% of it. The clamp keeps a long frame from overshooting.
        const float share = std::clamp(FloatSpeed * engine::Time::DeltaTime(), 0.0f, 1.0f);
        transform.SetPosition(engine::Vector3::Lerp(transform.Position(), floatTarget, share));
        co_await engine::NextFrame{};
    }

    MoveSpeed = 0;
    const Enemy* target = Target();
    LookAt2D2(target ? target->GetTransform().Position()
                     : engine::Vector3{kTargetlessX,
                                       Draws().Range(-kTargetlessHeight, kTargetlessHeight), 0});
    if (armature) armature->Play(kInFly, 1);
    while (!HitSomething()) {
        target = Target();
        // Once the target is level or behind, the bolt keeps its last heading; AimAngle stops at
        // 75 degrees and could not face it anyway.
        if (target && target->GetTransform().Position().x > transform.Position().x) {
            LookAt2D2(target->GetTransform().Position());
        }
        MoveSpeed = std::min(MaxSpeed, MoveSpeed + PlusSpeed * engine::Time::DeltaTime());
        MoveForward();
        co_await engine::NextFrame{};
    }
}

// Bursts on whatever it touches first, and the burst shows where.
bool TracerBullet::HitSomething() {
    const engine::Vector3 position = GetTransform().Position();
    if (!EnemyManager::Instance()->DamageEnemy_CircleRange_Single(position, TriggerDistance,
                                                                  Eu_SkillName::Tracer, nullptr)) {
        return false;
    }
    // Copied before ReturnToPool, because the burst is placed after the bolt has been given up.
    const std::string layer = armature ? armature->SortingLayer() : std::string();
    const int order = armature ? armature->SortingOrder() : 0;
    ReturnToPool();
    if (DBEff* burst = DBEff::Take(ResName(Eu_ResName::hitTracker))) {
        burst->Init(position, layer, order);
    }
    return true;
}

const Enemy* TracerBullet::Target() const {
    // Looked up by ObjID at each call, so no stale enemy pointer is followed.
    return targetEnemy == kNoTarget ? nullptr : EnemyManager::Instance()->GetEnemyByID(targetEnemy);
}

void TracerBullet::LookAt2D2(engine::Vector3 point) {
    Z = Tower::AimAngle(point - GetTransform().Position());
    GetTransform().SetEulerZ(Z);
}

} // namespace td
