/*
 * Runs an enemy's life from spawn to pool. Init resets it and joins the registry, then Update
 * walks it to its attack line, where it strikes or idles; the blow itself comes from the
 * armature's frame event. GetDamage takes the hits and ends either in Die or in the bar,
 * knock-back and hit effect. Knock-back and fading run as coroutines beside Update, each marked by
 * a nonzero routine id, so whatever stops one must also zero or replace its id. Die goes through
 * ClearAndGoToPool, which undoes the life's traces before the object is reused.
 */
#include "battle/Enemy.h"

#include "battle/DBEff.h"
#include "battle/EnemyBullet.h"
#include "battle/EnemyManager.h"
#include "battle/HPBar.h"
#include "battle/SFXManager.h"
#include "battle/SkillManager.h"
#include "battle/SpawnManager.h"
#include "battle/Tower.h"
#include "battle/Wall.h"
#include "core/EventManager.h"
#include "core/GameObjectPool.h"
#include "engine/Armature.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace td {

namespace {
constexpr const char* kRun = "run";
constexpr const char* kAttack = "attack";
constexpr const char* kIdle = "idle";
constexpr const char* kAttackTrigger = "attackTrigger";
} // namespace

void Enemy::Fields(engine::FieldVisitor& fields) {
    fields("InvisibTime", InvisibTime)("attackInterval", attackInterval);
}

// A template lacking either part leaves a null pointer, which HasParts reports. Init uses both
// without a check, so that test belongs before it.
void Enemy::Awake() {
    const engine::GameObject* body = GetGameObject().Find("model/Armature");
    const engine::GameObject* shadow = GetGameObject().Find("shadow");
    armature = body ? body->GetComponent<engine::Armature>() : nullptr;
    SpriteShadow = shadow ? shadow->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void Enemy::Init(int pEnemyID, int pObjID) {
    IsDead = false;
    attackIntervalCount = 0;
    // Only the first life takes pEnemyID; later ones keep the stored id and row. This has to come
    // before the speed and health below, which are worked out from them.
    if (EnemyID == kNoEnemyID) FirstLife(pEnemyID);
    // Read once a life: the slow-down field sets enemies back to it every frame.
    defaultMoveSpeed = EnemyManager::Instance()->GetStageEnemyMoveSpeed(EnemyID);
    MoveSpeed_SetDefault();
    armature->AddEventListener(engine::ArmatureEventType::FrameEvent, {this, &Enemy::OnFrameEvent});
    ObjID = pObjID;
    SpriteShadow->GetGameObject().SetActive(true);
    if (enemyType == Eu_EnemyType::ninja) {
        invisableTimeCount = 0;
        eu_invisableStep = EU_InvisibStep::Before;
    }
    HP = Max_HP = StartingHP();
    armature->ResetAnimation();
    armature->Play(kRun);
    ChangeColorNormal();
    EnemyManager::Instance()->AddEnemy(*this);
    isForceIdle = false;
}

void Enemy::FirstLife(int pEnemyID) {
    EnemyID = pEnemyID;
    if (const CFG_Enemy_Data* row = EnemyManager::Instance()->GetEnemyCFGByID(pEnemyID)) cfg = *row;
    // Ids and kinds share their numbers; Die relies on the same match when it turns slm back into
    // an id.
    enemyType = static_cast<Eu_EnemyType>(pEnemyID);
    HitDistance = cfg.hitDistance;
}

// A slime is one of a pair and a splitter a third of what it becomes, so both start weaker
// than their rows say; the table lists what the whole group is worth.
int Enemy::StartingHP() const {
    switch (enemyType) {
    case Eu_EnemyType::slm:
        return cfg.hp / 2;
    case Eu_EnemyType::split:
        // Integer division drops the remainder: a row worth 100 gives a splitter 33.
        return cfg.hp / 3;
    default:
        return cfg.hp;
    }
}

void Enemy::SetSortingLayer(int pLayer, int order) {
    myLayer = pLayer;
    armature->SetSortingLayer(fmt::format("Enemy{0}", pLayer));
    armature->SetSortingOrder(order);
}

void Enemy::Update() {
    if (isForceIdle) return;
    KeepBehindLine();
    if (IsDead) return;
    // This stands before the knock-back check, so the wait for the next blow runs down during a
    // slide too. Forced idle does stop it.
    if (attackIntervalCount > 0) attackIntervalCount -= engine::Time::DeltaTime();
    if (IsBeatingBack()) return;
    if (GetTransform().Position().x > cfg.attackDistance) {
        Walk();
    } else if (attackIntervalCount <= 0) {
        AttackAtLine();
    } else {
        IdleAtLine();
    }
}

void Enemy::KeepBehindLine() {
    const engine::Vector3 position = GetTransform().Position();
    if (position.x >= cfg.attackDistance) return;
    EnemyManager& registry = *EnemyManager::Instance();
    // The flag belongs to the registry, so one report silences every enemy until something sets it
    // again.
    if (registry.LogOverDistance) {
        registry.LogOverDistance = false;
        engine::Log::Error(fmt::format("OnEnemyOverDistance,{0},{1},{2}", EnemyID, position.x,
                                       cfg.attackDistance));
    }
    MoveTo({cfg.attackDistance, position.y, 0});
}

void Enemy::Walk() {
    if (armature->LastAnimationName() != kRun) armature->Play(kRun);
    engine::Vector3 position = GetTransform().Position();
    // Stops exactly on the line instead of stepping over it: from 5.1 with the line at 5, speed 2
    // and a 0.1 second frame, the step would reach 4.9 and is held at 5. Update then sees x no
    // longer greater than the line and goes on to attack.
    position.x = std::max(cfg.attackDistance, position.x - MoveSpeed * engine::Time::DeltaTime());
    MoveTo(position);
    CountTowardInvisib();
}

void Enemy::CountTowardInvisib() {
    if (enemyType != Eu_EnemyType::ninja || eu_invisableStep != EU_InvisibStep::Before) return;
    if (GetTransform().Position().x >= kInvisibStartX) return;
    // Called from Walk alone, so only time spent walking left of kInvisibStartX counts. A ninja
    // that has been revealed is past Before and does not start again.
    invisableTimeCount += engine::Time::DeltaTime();
    if (invisableTimeCount < InvisibTime) return;
    eu_invisableStep = EU_InvisibStep::Fade;
    invisibRoutine = StartCoroutine(DoInvisib());
}

void Enemy::AttackAtLine() {
    if (enemyType == Eu_EnemyType::ninja) BreakInvisib();
    if (enemyType == Eu_EnemyType::boom) {
        // A bomber at the wall spends itself on the wall alone.
        if (DBEff* blast = DBEff::Take(kBoomEffect)) blast->Init(GetTransform().Position());
        // Explode is called only from GetDamage, so dying here sets off no chain among the
        // neighbours.
        Die(false);
        Wall::Instance()->WallGetDamage(cfg.damage, enemyType);
        return;
    }
    attackIntervalCount = attackInterval;
    armature->Play(kAttack, 1);
}

void Enemy::IdleAtLine() {
    const std::string_view last = armature->LastAnimationName();
    // A swing is left to finish before idling, and an enemy already idle is not restarted. The run
    // case is one that reaches the line with its wait still running, for example after a
    // knock-back.
    if (last == kRun || (last == kAttack && armature->IsCompleted())) armature->Play(kIdle);
}

// The blow lands on the frame the figure strikes, not when it starts to swing.
void Enemy::OnFrameEvent(const engine::ArmatureEvent& event) {
    if (event.eventName != kAttackTrigger || IsDead) return;
    if (enemyType != Eu_EnemyType::arrow) {
        Wall::Instance()->WallGetDamage(cfg.damage, enemyType);
        return;
    }
    engine::GameObject* object = GameObjectPool::Instance()->GetObject(kEnemyBullet);
    if (!object) return;
    object->GetTransform().SetPosition(GetTransform().Position());
    // An archer deals nothing to the wall here; its damage goes along with the arrow.
    if (auto* bullet = object->GetComponent<EnemyBullet>()) bullet->damage = cfg.damage;
}

void Enemy::GetDamage(Eu_SkillName skill) {
    // Fired before the checks below, so listeners also hear of hits on an enemy already dead.
    EventManager<>::Instance()->Fire(Eu_Event::OnEnemyGetDamage);
    if (IsDead) return;
    // A bomber's blast hits as hard as a plain arrow, whatever the crossbow's level.
    const Eu_SkillName recordOf = skill == Eu_SkillName::EnemyBoom ? Eu_SkillName::Arrow : skill;
    const SkillManager& skills = *SkillManager::Instance();
    const SkillInfo* found = skills.GetSkillInfo(recordOf);
    if (!found) return;
    const SkillInfo& record = *found;
    int damage = record.damage;
    if (skill == Eu_SkillName::Arrow) {
        // The fraction is cut off: 15 at a rate of 1.5 gives 22. A bomber's blast shares the
        // arrow's record but not this rate.
        damage = static_cast<int>(static_cast<float>(damage) * skills.ArrowAtkRate());
    }
    // Brings the struck enemy forward in its lane. AttachHitEffect reads this order later and
    // draws one above it.
    armature->SetSortingOrder(SpawnManager::Instance()->GetLayerFront(myLayer) + ExtraSortingY);
    HP -= damage;
    const bool overlay = skill != Eu_SkillName::Arrow;
    // A skill sounds on every enemy it reaches, the killing blow too: a sweep that clears a lane
    // still tells what swept it.
    const std::optional<Eu_SFX> skillHit = SkillHitSFX(skill);
    if (skillHit) SFXManager::Instance()->PlaySound(*skillHit, true);
    if (HP <= 0) {
        SFXManager::Instance()->PlaySound(Eu_SFX::EnemyDead, overlay);
        // Read before Die, which hands the object back to the pool, because the blast needs the
        // place where the bomber stood.
        const engine::Vector3 position = GetTransform().Position();
        Die(record.antiSplit);
        // Exploding after Die means this bomber is already marked dead when its blast spreads.
        // Otherwise two bombers within reach could keep setting each other off.
        if (enemyType == Eu_EnemyType::boom) Explode(position);
        return;
    }
    if (!skillHit) SFXManager::Instance()->PlaySound(Eu_SFX::ArrowHit, overlay);
    if (enemyType == Eu_EnemyType::ninja) BreakInvisib();
    if (damage != 0) ShowHit();
    // A time above zero is also what BeatBack needs, since it divides by it.
    if (record.beatBackTime > 0 && skill != Eu_SkillName::EnemyBoom) StartBeatBack(record);
    AttachHitEffect(record, skill);
}

void Enemy::Explode(engine::Vector3 position) {
    EnemyManager::Instance()->DamageEnemy_CircleRange_All(position, kBoomRange,
                                                          Eu_SkillName::EnemyBoom, nullptr);
    if (DBEff* blast = DBEff::Take(kBoomEffect)) blast->Init(position);
}

void Enemy::ShowHit() {
    HPBar* bar = hpBar.Get();
    if (!bar) {
        bar = HPBar::Take();
        // With no bar to be had the hit still counts, and the next one tries again.
        if (!bar) return;
        bar->SetTarget(&GetGameObject());
        hpBar = engine::Handle<HPBar>(*bar);
    }
    // Both sides are cast because whole-number division would give 0 for 30 of 40 instead of 0.75.
    bar->SetValue(static_cast<float>(HP) / static_cast<float>(Max_HP));
}

void Enemy::StartBeatBack(const SkillInfo& record) {
    const bool allowed = enemyType != Eu_EnemyType::stone || record.canBeatBackBoss;
    // A new blow replaces a running slide and starts from where the enemy stands now, so the
    // distances left over are not added.
    if (beatBackRoutine != 0) StopCoroutine(beatBackRoutine);
    beatBackRoutine = StartCoroutine(BeatBack(record, allowed));
}

// Slides right by the record's distance, slowing evenly to a stop after its time, while the red
// flash fades; a boss the blow cannot move only flashes and freezes.
engine::Routine Enemy::BeatBack(SkillInfo record, bool allowed) {
    armature->SetTimeScale(0);
    const engine::Vector3 start = GetTransform().Position();
    const float distance = record.beatBackDis;
    const float duration = record.beatBackTime;
    // Starting at twice the average speed and slowing evenly covers the distance exactly. For 1
    // unit in 0.5 seconds, speed is 4 and slowing 8: at 0.25 seconds it has gone 1 - 0.25 = 0.75,
    // at 0.5 seconds 2 - 1 = 1.
    const float speed = 2 * distance / duration;
    const float slowing = 2 * distance / (duration * duration);
    ChangeColor(1 - record.flashRate, 1, 1, 1);
    float elapsed = 0;
    co_await engine::NextFrame{};
    for (elapsed += engine::Time::DeltaTime(); elapsed < duration;
         elapsed += engine::Time::DeltaTime()) {
        // With a flashRate of 0.6 red starts at 0.4, is 0.7 at half time and nears 1 at the end.
        ChangeColor(1 - record.flashRate + elapsed / duration * record.flashRate, 1, 1, 1);
        if (allowed) {
            const float x = start.x + speed * elapsed - slowing * elapsed * elapsed / 2;
            MoveTo({x, start.y, start.z});
        }
        co_await engine::NextFrame{};
    }
    // The loop stops short of the full time, so the end point is set outright.
    if (allowed) MoveTo({start.x + distance, start.y, start.z});
    // Goes back to the scale MoveSpeed_Set last chose rather than to 1, so a slowed enemy keeps
    // its slow step.
    armature->SetTimeScale(aniTimeScale);
    beatBackRoutine = 0;
    ChangeColorNormal();
}

void Enemy::AttachHitEffect(const SkillInfo& record, Eu_SkillName skill) {
    if (record.hitEff.empty()) return;
    const std::string& layer = armature->SortingLayer();
    const int order = armature->SortingOrder() + 1;
    // Looks for a live effect whose object has the record's name, so a repeated hit renews it
    // instead of stacking a second one. Handles that have gone stale give null and are passed
    // over.
    const auto carried =
        std::ranges::find_if(carryingEff, [&record](const engine::Handle<DBEff>& kept) {
            const DBEff* effect = kept.Get();
            return effect && effect->GetGameObject().Name() == record.hitEff;
        });
    if (carried != carryingEff.end()) {
        carried->Get()->Repeat(layer, order);
        return;
    }
    DBEff* effect = DBEff::Take(record.hitEff);
    if (!effect) return;
    effect->Init(*this, layer, order);
    // A slash's cut lies along the finger's stroke.
    if (skill == Eu_SkillName::FingerSlash) {
        // Set after Init, whose random tilt would otherwise replace this angle.
        effect->GetTransform().SetEulerZ(Tower::Instance()->FingerSlashRota);
    }
    carryingEff.emplace_back(*effect);
}

// Fades out over one second; the shadow and the bar go with the last of it.
engine::Routine Enemy::DoInvisib() {
    // With frames of 0.25 seconds alpha goes 0.75, 0.5, 0.25, and the line after the loop sets the
    // final 0.
    for (float alpha = 1 - engine::Time::DeltaTime(); alpha > 0;
         alpha -= engine::Time::DeltaTime()) {
        ChangeColor(1, 1, 1, alpha);
        co_await engine::NextFrame{};
    }
    ChangeColor(1, 1, 1, 0);
    if (HPBar* bar = hpBar.Get()) bar->GetGameObject().SetActive(false);
    SpriteShadow->GetGameObject().SetActive(false);
    eu_invisableStep = EU_InvisibStep::After;
    invisibRoutine = 0;
}

void Enemy::BreakInvisib() {
    eu_invisableStep = EU_InvisibStep::Break;
    if (invisibRoutine != 0) StopCoroutine(invisibRoutine);
    invisibRoutine = 0;
    invisableTimeCount = 0;
    ChangeColorNormal();
    if (HPBar* bar = hpBar.Get()) {
        bar->GetGameObject().SetActive(true);
        bar->FollowTarget();
    }
    SpriteShadow->GetGameObject().SetActive(true);
}

void Enemy::Die(bool antiSplit) {
    IsDead = true;
    if (enemyType == Eu_EnemyType::split && !antiSplit) {
        // The lane and position are read here while the splitter is still on the field.
        SpawnManager::Instance()->SpawnEnemyNormal(static_cast<int>(Eu_EnemyType::slm), myLayer,
                                                   GetTransform().Position().x);
    }
    // ClearAndGoToPool has no such step, so a direct call to it does not take the enemy off the
    // registry.
    EnemyManager::Instance()->RemoveEnemy(*this);
    if (enemyType != Eu_EnemyType::boom) {
        if (DBEff* leave = DBEff::Take(kLeaveEffect)) {
            // Not added to carryingEff, so the clean-up below does not cut the smoke short.
            leave->Init(*this, armature->SortingLayer(), armature->SortingOrder() + 1);
        }
    }
    ClearAndGoToPool();
}

void Enemy::ClearAndGoToPool() {
    armature->RemoveEventListener(engine::ArmatureEventType::FrameEvent,
                                  {this, &Enemy::OnFrameEvent});
    if (HPBar* bar = hpBar.Get()) bar->SetTarget(nullptr);
    hpBar = {};
    ChangeColorNormal();
    // Also lifts the frozen animation that an interrupted knock-back leaves behind.
    MoveSpeed_SetDefault();
    StopAllCoroutines();
    // Stopped routines never reach the lines that zero their own ids. A leftover beatBackRoutine
    // would make Update treat the next life as still being knocked back and never let it walk.
    beatBackRoutine = invisibRoutine = 0;
    SpriteShadow->GetGameObject().SetActive(true);
    // Each effect takes itself off the list as it goes.
    const std::vector<engine::Handle<DBEff>> carried = std::move(carryingEff);
    carryingEff.clear();
    for (const engine::Handle<DBEff>& kept : carried) {
        if (DBEff* effect = kept.Get()) effect->OnOwnerDie();
    }
    GameObjectPool::Instance()->ReturnObject(GetGameObject());
}

// Handles of effects the pool took back some other way go too.
void Enemy::OnEffLifeEnd(DBEff& effect) {
    std::erase_if(carryingEff, [&effect](const engine::Handle<DBEff>& kept) {
        return kept.Names(effect) || !kept.Get();
    });
}

engine::Vector3 Enemy::EffectPosition() const {
    return GetTransform().Position();
}

void Enemy::MoveSpeed_SetDefault() {
    MoveSpeed_Set(defaultMoveSpeed, true);
}

void Enemy::MoveSpeed_Set(float value, bool syncAniSpeed) {
    MoveSpeed = value;
    // Measured against the row's speed so the steps match the ground covered: a row speed of 2
    // slowed to 1 plays at 0.5. A row speed of 0 falls back to 1 instead of dividing by it.
    aniTimeScale = syncAniSpeed && cfg.moveSpeed > 0 ? value / cfg.moveSpeed : 1;
    armature->SetTimeScale(aniTimeScale);
}

void Enemy::SetForceIdle(bool isStop) {
    // Fades only on the change into forced idle, so repeated calls do not restart it. On release
    // Update picks the next animation.
    if (!isForceIdle && isStop) armature->FadeIn(kIdle);
    isForceIdle = isStop;
}

// The transform is read back rather than `position` kept: under a parent the two can differ
// in their last bits, and the scans must see what the transform says.
void Enemy::MoveTo(engine::Vector3 position) {
    GetTransform().SetPosition(position);
    NoteWhereItStands();
}

void Enemy::NoteWhereItStands() {
    standsAt = GetTransform().Position();
}

void Enemy::ChangeColor(float r, float g, float b, float a) {
    armature->SetColor(r, g, b, a);
}

} // namespace td
