#pragma once

#include "balance/AttackConfig.h"
#include "core/Eu_ResName.h"
#include "core/Eu_SkillName.h"
#include "core/GameObjectPool.h"
#include "core/ItemPool.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"
#include "engine/Vector3.h"

#include <array>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Transform;
} // namespace engine

namespace td {

class Bullet_Base;
class Enemy;
class SpriteAlphaGroup;

// The player's crossbow on the wall. It turns toward its target and shoots volleys of arrows:
// by itself at the enemy nearest the wall, or toward the point the player holds. It also keeps
// the magic gems, a row of charges that fill one at a time, the fullest first, each spent on one
// skill. While a skill is in use the crossbow shoots no arrows.
//
// Angles are degrees about the screen's z axis: 0 points at the enemies, positive turns up. The
// crossbow never turns beyond 75 degrees either way.
class Tower final : public engine::Behaviour, public engine::Singleton<Tower> {
public:
    static constexpr int kNoTarget = -999;
    // The pooled template of a finger slash's cut.
    static constexpr const char* kFingerSlashEffect = "fingerSlash";
    static constexpr float kMaxAngle = 75;
    // Marks of arrow-hit effects are cleared every seventh frame.
    static constexpr int kHitEffMarkFrames = 6;
    // How far out a touch is pushed, seen from the tower's side, to aim a placed skill.
    static constexpr float kFarPointRadius = 20;

    // One arrow of a volley: how far it sits beside the anchor and how much it turns away.
    struct VolleyArrow {
        float offset = 0;
        float angle = 0;
    };

    using ShootAction = std::function<void(engine::Vector3, bool)>;

    Tower()
        : Singleton(Claim::Later) {}

    bool IsUsingSkill() const { return using_skill; }
    // Fires OnUsingSkillChange with the new value.
    void SetIsUsingSkill(bool value);

    float FingerSlashRota = 0;
    bool AutoShootEnable = false;
    bool HandShootEnable = false;
    float ShootInterval = 0;
    float shootIntervalCount = 0;
    // What a held touch does this frame: aim the crossbow, or a skill's step.
    ShootAction shootAction;
    std::function<void()> updateAction;
    // Degrees a second; 0 turns at once.
    float rotaSpeed = 0;
    float rotaZ = 0;
    int autoShoot_targetEnemy = kNoTarget;
    float autoShoot_changeTargetTimeCount = 0;
    float autoShoot_changeTargetTime = 2;
    int NormalShootArrowNum = 1;
    // Seconds charged, one entry a gem; a gem is full at exactly the charge time.
    std::vector<float> GemStateList;
    AttackConfig attackConfig;
    int hitEffMarkClearFrame = 0;
    // ObjIDs of the enemies that showed an arrow-hit effect lately.
    std::vector<int> hitEffMark;
    bool isHandUpdate = false;
    float NormalshootInterval = 0.36f;
    float NormalShootIntervalCount = 0;
    // The current skill's uses: left, and at its start.
    float energy = 0;
    float maxEnergy = 0;
    // The laser's start watchdog: its pending task and how far the start got (0 to 3).
    int LaserCheckDelayID = 0;
    int LaserCheckStep = 0;
    float fireBulletLifeTime = 0;
    float laserDamageRange = 0;
    int LightningBulletNum = 0;
    // Rounds a lightning cast is split into, set at every cast.
    int LightningRound = 2;
    int LightningRoundCount = 0;
    // Where the slash being drawn began; kNoSlash while none has.
    engine::Vector3 fingerSlashStartPoint = kNoSlash;
    float fingerSlashRange = 0;
    // By arrows a volley: where each of its arrows sits.
    const std::map<int, std::vector<VolleyArrow>> mulNormalBulletConfig = VolleyTable();

    // Where the arrows of a volley of `arrows` sit; a count the table lacks shoots one arrow
    // rather than none.
    const std::vector<VolleyArrow>& VolleyOf(int arrows) const;

    static constexpr engine::Vector3 kNoSlash{-999, -999, -999};
    // More bolts than this make a lightning cast strike in two rounds.
    static constexpr int kLightningOneRoundBolts = 4;
    static constexpr float kLightningRoundInterval = 0.4f;
    static constexpr float kTracerLaunchInterval = 0.04f;
    static constexpr float kLaserRotaSpeed = 15;
    // The laser art is drawn for a range of 1/7.1, and the laser hits a little wider than drawn.
    static constexpr float kLaserScalePerRange = 7.1f;
    static constexpr float kLaserHitMargin = 0.2f;
    static constexpr float kFingerSlashHalfWidth = 0.3f;
    // The slash art is drawn 1/0.3 long.
    static constexpr float kFingerSlashScalePerRange = 0.3f;

    void OnStageStart();
    void OnStageStart_Teach();
    void LoadGemInfo(bool isTeach);
    void ActiveGem(int num);
    bool IsGemVaild() const;
    // Seconds a gem takes to fill in this stage.
    float GemChargeTime() const { return gemChargeTime; }
    void ReduceGem();
    void UseSkill(Eu_SkillName skill);
    void OnUseSkillEnd();
    void Fire_Start();
    void Laser_Start();
    void Lightning_Start();
    void Tracer_Start();
    void FingerSlash_Begin();
    void OnBladeStomStart() { SetIsUsingSkill(true); }
    void OnBladeStomEnd() { SetIsUsingSkill(false); }
    void OnStageEnd();
    void GenHitEffectOnEnemy(const Enemy& enemy, engine::Vector3 pos);
    engine::Vector3 MousePointToWorld(engine::Vector3 p) const;
    // A projectile `T` from the pool at the muzzle, aimed as the crossbow is, its AfterEnable
    // run; null, and an error line naming the template, when the template holds no `T`.
    template <std::derived_from<Bullet_Base> T> T* SpawnBullet(Eu_ResName resource);

    // The crossbow's angle toward a direction: its angle to +x, below 0 unless it points up,
    // held within 75 degrees.
    static float AimAngle(engine::Vector3 direction);

    void Fields(engine::FieldVisitor& fields) override;

private:
    static std::map<int, std::vector<VolleyArrow>> VolleyTable();

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void StartStage(bool enableShooting);
    void UseNormalAiming();
    void ChargeGems();
    void CountDownTimers();
    void ClearHitEffMarks();
    void AutoShoot();
    bool IsAutoTargetStale() const;
    void LookAt2D(engine::Vector3 target);
    void NormalShoot_Update();
    void SpawnNormalBullet();
    void DrawArrowsOnCrossBow();
    void OnMouseDrag(engine::Vector3 point, bool isPointOverUI);
    void NormalShootAction(engine::Vector3 point, bool isPointOverUI);
    void PlaceInVolley(engine::Transform& arrow, const VolleyArrow& place) const;
    void LaunchFromMuzzle(Bullet_Base& bullet) const;
    const std::vector<VolleyArrow>& Volley() const;
    void FireGemState(const std::string& text) const;
    void HideTeachFinger() const;
    void ShowEnergyBar(Eu_SkillName skill) const;
    void ShowEnergyLeft() const;

    void StartLaserWithWatchdog();
    void ArmLaserCheck(int step);
    void LaserCheck() const;
    void ReleaseTouchWith(void (Tower::*release)(engine::Vector3));
    void FireStep(engine::Vector3 point, bool isPointOverUI);
    void StopTurning(engine::Vector3 point);
    void LaserStep(engine::Vector3 point, bool isPointOverUI);
    void StopLaser(engine::Vector3 point);
    void LightningStep();
    void StrikeLightningRound();
    int DrawLightningPattern();
    engine::Routine SpawnTracerBullet();
    void FingerSlashStep(engine::Vector3 point, bool isPointOverUI);
    void FingerSlashRelease(engine::Vector3 point);
    void SpendEnergy();

    bool using_skill = false;
    // Seconds a gem takes to fill, fixed when the stage's gems are loaded.
    float gemChargeTime = 0;
    engine::Animator* crossBow = nullptr;
    engine::Transform* bulletPos = nullptr;
    engine::Transform* arrowtPos = nullptr;
    engine::GameObject* laser = nullptr;
    engine::Transform* laserRange = nullptr;
    // The lightning patterns not yet drawn since the bag was last filled.
    std::vector<int> lightningPatternBag;
    // The bolt templates by pattern, named once.
    std::array<std::string, kBulletLightningPatterns> lightningNames;
    SpriteAlphaGroup* drawnArrows = nullptr;
    std::unique_ptr<ItemPool<engine::GameObject>> drawnArrowPool;
};

template <std::derived_from<Bullet_Base> T> T* Tower::SpawnBullet(Eu_ResName resource) {
    T* bullet = GameObjectPool::Instance()->GetObject<T>(resource);
    if (bullet) LaunchFromMuzzle(*bullet);
    return bullet;
}

} // namespace td
