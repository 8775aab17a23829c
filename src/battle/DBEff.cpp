/*
 * Carries a pooled effect from the pool through its animations and back. Take fetches one, Init
 * places it and plays its opening animation once, and from there the armature's Complete events
 * drive it: a one-shot ends on the first, while a loop goes from in to run and ends when out
 * completes. Update moves a following effect with its owner and sends a loop to out when
 * totalLifeTime runs down.
 */
#include "battle/DBEff.h"

#include "core/GameObjectPool.h"
#include "engine/Armature.h"
#include "engine/EnumNames.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace td {

namespace {
constexpr engine::EnumNames<DBEffPlayType, 2> kPlayTypeNames({"OneShot", "Loop"});
constexpr engine::EnumNames<DBEffPositionType, 2> kPositionTypeNames({"Ground", "Follow"});
constexpr const char* kIn = "in";
constexpr const char* kRun = "run";
constexpr const char* kOut = "out";
} // namespace

void DBEff::Fields(engine::FieldVisitor& fields) {
    fields("playType", playType, kPlayTypeNames)("positionType", positionType, kPositionTypeNames);
    fields("lifeTime", lifeTime)("randomRote", randomRote);
}

void DBEff::Awake() {
    armature = GetGameObject().GetComponentInChildren<engine::Armature>(true);
    if (!armature) {
        // A template without its figure: the effect shows nothing and goes back at once.
        engine::Log::Error("DBEff: the effect " + GetGameObject().Name() + " has no armature");
        return;
    }
    armature->AddEventListener(engine::ArmatureEventType::Complete,
                               {this, &DBEff::OnArmatureComplete});
}

// A use the pool cut short (the effect given back by someone else) leaves its owner behind; the
// next use must not follow or tell that one.
void DBEff::OnEnable() {
    owner = {};
}

DBEff* DBEff::Take(std::string_view name) {
    return GameObjectPool::Instance()->GetObject<DBEff>(name);
}

void DBEff::Init(engine::Vector3 pos) {
    if (!armature) {
        EndOfLife();
        return;
    }
    engine::Transform& transform = GetTransform();
    // The tilt is set as an absolute angle, so tilts do not add up from one use of the pooled
    // object to the next.
    if (randomRote > 0) {
        transform.SetLocalEulerZ(
            static_cast<float>(engine::Random::Instance()->Range(-randomRote, randomRote)));
    }
    transform.SetPosition(pos);
    if (playType == DBEffPlayType::Loop) {
        totalLifeTime = lifeTime;
        PlayOnce(kIn);
    } else {
        PlayOnce(armature->AnimationNames().front());
    }
}

void DBEff::Init(engine::Vector3 pos, const std::string& sortLayer, int sortOrder) {
    if (armature) SetSorting(sortLayer, sortOrder);
    Init(pos);
}

void DBEff::Init(DBEffOwner& enemy, const std::string& sortLayer, int sortOrder) {
    // Set before the other Init runs: without an armature that call ends the effect at once, and
    // EndOfLife can tell only an owner it already holds.
    owner = engine::Handle<DBEffOwner>(enemy, enemy.OwnerObject());
    Init(enemy.EffectPosition(), sortLayer, sortOrder);
}

void DBEff::Repeat(const std::string& sortLayer, int sortOrder) {
    if (!armature) return;
    SetSorting(sortLayer, sortOrder);
    if (playType != DBEffPlayType::Loop) return;
    // A loop still in its in or run stage plays on and only has its time refilled.
    if (armature->LastAnimationName() == kOut) PlayOnce(kIn);
    totalLifeTime = lifeTime;
}

void DBEff::OnOwnerDie() {
    // Clearing the owner here skips OnEffLifeEnd, so an owner that is going away is not called
    // back.
    owner = {};
    ReturnToPool();
}

void DBEff::Update() {
    if (positionType == DBEffPositionType::Follow) {
        if (const DBEffOwner* followed = owner.Get())
            GetTransform().SetPosition(followed->EffectPosition());
    }
    if (playType != DBEffPlayType::Loop || !armature) return;
    totalLifeTime -= engine::Time::DeltaTime();
    // The countdown began in Init, so it covers the in animation too. The name check keeps out
    // from starting over on later frames.
    if (totalLifeTime <= 0 && armature->LastAnimationName() != kOut) PlayOnce(kOut);
}

void DBEff::OnArmatureComplete(const engine::ArmatureEvent& event) {
    if (playType == DBEffPlayType::OneShot) {
        EndOfLife();
    } else if (event.animationName == kIn) {
        armature->Play(kRun, engine::Armature::kForever);
    } else if (event.animationName == kOut) {
        EndOfLife();
    }
}

void DBEff::SetSorting(const std::string& sortLayer, int sortOrder) {
    armature->SetSortingLayer(sortLayer);
    armature->SetSortingOrder(sortOrder);
}

void DBEff::PlayOnce(const std::string& animation) {
    armature->Play(animation, 1);
}

void DBEff::EndOfLife() {
    // The handle is emptied before the call, and the return to the pool comes last because the
    // object may then be handed out again.
    DBEffOwner* leaving = owner.Get();
    owner = {};
    if (leaving) leaving->OnEffLifeEnd(*this);
    ReturnToPool();
}

void DBEff::ReturnToPool() {
    GameObjectPool::Instance()->ReturnObject(GetGameObject());
}

} // namespace td
