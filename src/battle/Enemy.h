#pragma once

#include "battle/DBEffOwner.h"
#include "battle/EU_InvisibStep.h"
#include "core/CFG_Enemy_Data.h"
#include "core/Eu_EnemyType.h"
#include "core/Eu_SkillName.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Vector3.h"

#include <string>
#include <vector>

namespace engine {
class Armature;
class SpriteRenderer;
struct ArmatureEvent;
} // namespace engine

namespace td {

class DBEff;
class HPBar;
struct SkillInfo;

// One enemy on the field. It walks left along its lane to its attack line and strikes the wall
// there every ten seconds (an archer shoots, a bomber blows itself up), takes hits, is knocked
// back by some of them, and dies back into the pool. One class serves the ten kinds; the kind
// picks the table row and the few tricks: slimes at half strength, splitters that leave a pair
// of slimes, bombers that explode in chains, ninjas that fade from sight near the wall, and
// stones that only the strongest blows push back.
//
// A pooled object always serves the same kind, so what its first life copies from the table
// holds for every later one.
class Enemy final : public engine::Behaviour, public DBEffOwner {
public:
    static constexpr int kNoEnemyID = -999;
    // The pooled templates an enemy takes: its smoke as it leaves, a bomber's blast and an
    // archer's arrow.
    static constexpr const char* kLeaveEffect = "leave";
    static constexpr const char* kBoomEffect = "boomEnemyBoom";
    static constexpr const char* kEnemyBullet = "enemy_bullet";
    // Walking this close to the wall starts a ninja's countdown to invisibility.
    static constexpr float kInvisibStartX = 6.6f;
    // A bomber's blast reaches this far beyond the radius of each enemy it hurts.
    static constexpr float kBoomRange = 1.5f;

    // Never copied. Said here, so that choosing between overloads that take an enemy or a
    // point does not have to look into the parts it holds.
    Enemy() = default;
    Enemy(const Enemy&) = delete;
    Enemy& operator=(const Enemy&) = delete;

    float MoveSpeed = 0;
    int HP = 0;
    int Max_HP = 0;
    Eu_EnemyType enemyType = Eu_EnemyType::slm;
    float HitDistance = 0;
    float InvisibTime = 3;
    int ObjID = 0;
    int EnemyID = kNoEnemyID;
    int ExtraSortingY = 0;
    bool IsDead = false;
    // Effects are pooled: one taken back for any reason is dropped, not played on for another.
    std::vector<engine::Handle<DBEff>> carryingEff;
    CFG_Enemy_Data cfg;
    float attackInterval = 10;
    float attackIntervalCount = 0;
    int myLayer = 0;
    bool isForceIdle = false;

    // Starts a new life on the field and joins the registry.
    void Init(int pEnemyID, int pObjID);
    // Draws the enemy in lane `pLayer`'s layer ("Enemy2") at `order`.
    void SetSortingLayer(int pLayer, int order);
    void GetDamage(Eu_SkillName skill);
    void BreakInvisib();
    // Ends the life without any death effect and goes back to the pool.
    void ClearAndGoToPool();
    void OnEffLifeEnd(DBEff& effect) override;
    engine::Vector3 EffectPosition() const override;
    const engine::GameObject& OwnerObject() const override { return GetGameObject(); }
    void MoveSpeed_SetDefault();
    void MoveSpeed_Set(float value, bool syncAniSpeed);
    void SetForceIdle(bool isStop);
    // Moves the enemy and remembers where it now stands.
    void MoveTo(engine::Vector3 position);
    // Remembers where the enemy stands after something else placed it (a spawn's parenting).
    void NoteWhereItStands();
    // Where the enemy stands, as its transform said when it last moved: the registry's scans
    // read this rather than walking the transform chain once for every arrow.
    engine::Vector3 StandsAt() const { return standsAt; }

    // Whether the template carries the body and the shadow every enemy needs.
    bool HasParts() const { return armature && SpriteShadow; }
    EU_InvisibStep InvisibStep() const { return eu_invisableStep; }
    bool IsBeatingBack() const { return beatBackRoutine != 0; }
    engine::Armature& Body() const { return *armature; }
    engine::SpriteRenderer& Shadow() const { return *SpriteShadow; }
    // The bar over the enemy while it is still this enemy's; null before the first hurt.
    HPBar* Bar() const { return hpBar.Get(); }

    void Fields(engine::FieldVisitor& fields) override;

private:
    void Awake() override;
    void Update() override;

    void FirstLife(int pEnemyID);
    int StartingHP() const;
    void KeepBehindLine();
    void Walk();
    void CountTowardInvisib();
    void AttackAtLine();
    void Explode(engine::Vector3 position);
    void IdleAtLine();
    void OnFrameEvent(const engine::ArmatureEvent& event);
    void Die(bool antiSplit);
    void ShowHit();
    void StartBeatBack(const SkillInfo& record);
    void AttachHitEffect(const SkillInfo& record, Eu_SkillName skill);
    void ChangeColor(float r, float g, float b, float a);
    void ChangeColorNormal() { ChangeColor(1, 1, 1, 1); }
    engine::Routine BeatBack(SkillInfo record, bool allowed);
    engine::Routine DoInvisib();

    // Bars are pooled and live on the interface, not under the enemy.
    engine::Handle<HPBar> hpBar;
    // Found below the enemy's own object in Awake: they live exactly as long as the enemy.
    engine::Armature* armature = nullptr;
    engine::SpriteRenderer* SpriteShadow = nullptr;
    float invisableTimeCount = 0;
    EU_InvisibStep eu_invisableStep = EU_InvisibStep::Before;
    engine::RoutineId invisibRoutine = 0;
    float aniTimeScale = 1;
    engine::RoutineId beatBackRoutine = 0;
    engine::Vector3 standsAt;
    // The kind's walking speed at the difficulty of this life.
    float defaultMoveSpeed = 0;
};

} // namespace td
