#include "battle/Tower.h"

#include "analytics/AnalysisManager.h"
#include "balance/ConfigManager.h"
#include "battle/AniEvent.h"
#include "battle/BattleStage.h"
#include "battle/Bullet_Base.h"
#include "battle/Enemy.h"
#include "battle/EnemyManager.h"
#include "battle/FireBullet.h"
#include "battle/InputManager.h"
#include "battle/Lightning.h"
#include "battle/NormalArrow.h"
#include "battle/ObjEff.h"
#include "battle/RequiredPart.h"
#include "battle/SFXManager.h"
#include "battle/SkillManager.h"
#include "battle/SkillParam.h"
#include "battle/SkillRange.h"
#include "battle/SpriteAlphaGroup.h"
#include "battle/TracerBullet.h"
#include "core/DelayManager.h"
#include "core/EventManager.h"
#include "core/GameObjectPool.h"
#include "core/MarkReport.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "persistence/SaveData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace td {

namespace {

// How a broken template names the tower.
constexpr const char* kOwnerName = "the tower";
constexpr const char* kDefaultState = "Default";
constexpr const char* kShootTrigger = "Shoot";
// Enough to ask the registry for every enemy on screen.
constexpr int kAllEnemies = 999;

// What a split enemy still holds for the tracer bolts: its own hit points and the two slimes,
// each a third of the splitter's table hit points, that come out of it.
int RemainingWorth(const Enemy& enemy) {
    if (enemy.enemyType != Eu_EnemyType::split) return enemy.HP;
    const CFG_Enemy_Data* row =
        EnemyManager::Instance()->CFG_Enemy.RowOf(static_cast<int>(Eu_EnemyType::split));
    return enemy.HP + (row ? row->hp / 3 * 2 : 0);
}

} // namespace

std::map<int, std::vector<Tower::VolleyArrow>> Tower::VolleyTable() {
    return {
        {1, {{0, 0}}},
        {2, {{0.06f, 0.5f}, {-0.06f, -0.5f}}},
        {3, {{0.12f, 1}, {0, 0}, {-0.12f, -1}}},
        {4, {{0.18f, 1}, {0.06f, 0.5f}, {-0.06f, -0.5f}, {-0.18f, -1}}},
        {5, {{0.25f, 1.7f}, {0.125f, 0.85f}, {0, 0}, {-0.25f, -1.7f}, {-0.125f, -0.85f}}},
    };
}

void Tower::Fields(engine::FieldVisitor& fields) {
    fields("autoShoot_changeTargetTime", autoShoot_changeTargetTime)("NormalshootInterval",
                                                                     NormalshootInterval);
}

// Set up when the scene is built, so a tower missing a part stops start-up instead of a stage.
void Tower::Awake() {
    ClaimInstance();
    const engine::GameObject& self = GetGameObject();
    crossBow = &RequiredPart::Component<engine::Animator>(self, kOwnerName, "crossBow");
    RequiredPart::Component<AniEvent>(self, kOwnerName, "crossBow").AniEventCallback = [this] {
        SpawnNormalBullet();
    };
    bulletPos = &RequiredPart::Child(self, kOwnerName, "bulletPos").GetTransform();
    arrowtPos = &RequiredPart::Child(self, kOwnerName, "arrowtPos").GetTransform();
    laser = &RequiredPart::Child(self, kOwnerName, "bulletPos/laser");
    laser->SetActive(false);
    laserRange =
        &RequiredPart::Child(self, kOwnerName, "bulletPos/laser/laserRange").GetTransform();
    for (std::size_t pattern = 0; pattern < lightningNames.size(); ++pattern) {
        lightningNames[pattern] = BulletLightningName(static_cast<int>(pattern) + 1);
    }
    lightningPatternBag.reserve(lightningNames.size());
    drawnArrows = &RequiredPart::Component<SpriteAlphaGroup>(self, kOwnerName, "crossBow/arrow");
    drawnArrowPool = std::make_unique<ItemPool<engine::GameObject>>(
        RequiredPart::Child(self, kOwnerName, "crossBow/arrow/arrow (1)"));
}

void Tower::Start() {
    InputManager::Instance()->OnDownUpdate.Add({this, &Tower::OnMouseDrag});
    OnUseSkillEnd();
}

void Tower::SetIsUsingSkill(bool value) {
    using_skill = value;
    EventManager<bool>::Instance()->Fire(Eu_Event::OnUsingSkillChange, value);
}

void Tower::OnStageStart() {
    StartStage(true);
}

// A lesson turns the crossbow on itself when its moment comes.
void Tower::OnStageStart_Teach() {
    StartStage(false);
}

void Tower::StartStage(bool enableShooting) {
    AutoShootEnable = enableShooting && SaveData::Instance()->IsAutoShootEnable();
    NormalshootInterval = ConfigManager::bowAttackInterval;
    HandShootEnable = enableShooting;
    attackConfig = ConfigManager::Instance()->GetAttackConfig().value_or(AttackConfig{});
    NormalShootArrowNum = attackConfig.ShootNum;
    DrawArrowsOnCrossBow();
    UseNormalAiming();
    autoShoot_targetEnemy = kNoTarget;
    hitEffMark.clear();
}

void Tower::UseNormalAiming() {
    shootAction = [this](engine::Vector3 point, bool overUI) { NormalShootAction(point, overUI); };
}

// The charge time holds for the whole stage, so it is read from the save once, here, and not
// by the gems every frame.
void Tower::LoadGemInfo(bool isTeach) {
    gemChargeTime = static_cast<float>(ConfigManager::Instance()->GemCoolDownTime());
    GemStateList.clear();
    if (!isTeach) {
        GemStateList.assign(static_cast<std::size_t>(ConfigManager::Instance()->GetGemNum()),
                            gemChargeTime);
    }
    FireGemState("");
}

void Tower::ActiveGem(int num) {
    GemStateList.insert(GemStateList.end(), static_cast<std::size_t>(std::max(0, num)),
                        gemChargeTime);
    FireGemState("");
}

bool Tower::IsGemVaild() const {
    return std::ranges::find(GemStateList, gemChargeTime) != GemStateList.end();
}

void Tower::ReduceGem() {
    const auto gem = std::ranges::find(GemStateList, gemChargeTime);
    if (gem == GemStateList.end()) {
        MarkReport::Send("no vaild gem but call ReduceGem");
        return;
    }
    *gem = 0;
    FireGemState(fmt::format("{0};{1}", gem - GemStateList.begin(), 0));
}

void Tower::FireGemState(const std::string& text) const {
    EventManager<std::string>::Instance()->Fire(Eu_Event::OnGemStateChange, text);
}

// What the tower itself does for each skill: the immediate ones spend their gem as they start
// and, but for the tracer bolts that fly beside the arrows, hold the crossbow; the placed ones
// hold it while their range is shown and spend a gem only when placed. The laser spends its gem
// and takes the crossbow only once its beam has started. An immediate skill sounds as it
// starts here; a placed one only when it is placed, not while it is aimed.
void Tower::UseSkill(Eu_SkillName skill) {
    if (IsUsingSkill()) {
        engine::Log::Error("try to use skill while using other skill");
        return;
    }
    HideTeachFinger();
    if (AnalysisManager* analytics = AnalysisManager::Instance()) analytics->OnUseSkill(skill);
    using enum Eu_SkillName;
    switch (skill) {
    case Fire:
        ReduceGem();
        SetIsUsingSkill(true);
        Fire_Start();
        break;
    case Laser:
        StartLaserWithWatchdog();
        break;
    case Lightning:
        ReduceGem();
        SetIsUsingSkill(true);
        Lightning_Start();
        break;
    case Tracer:
        ReduceGem();
        Tracer_Start();
        break;
    case FingerSlash:
        ReduceGem();
        SetIsUsingSkill(true);
        FingerSlash_Begin();
        break;
    case RockSpear:
    case EnergyWave:
    case BladeStome:
    case SlowDown:
    case ArcaneWall:
        // An aimed skill sounds when the range lets it go, not while it is aimed.
        SetIsUsingSkill(true);
        SkillRange::Instance()->ShowRange(skill);
        return;
    default:
        return;
    }
    SFXManager::Instance()->PlaySound(*SkillCastSFX(skill), false);
}

void Tower::OnUseSkillEnd() {
    InputManager::Instance()->OnUp.Clear();
    rotaSpeed = SkillParam::NormalRotaSpeed;
    laser->SetActive(false);
    updateAction = nullptr;
    UseNormalAiming();
    ShootInterval = 0;
    shootIntervalCount = 0;
    autoShoot_changeTargetTimeCount = 0;
    if (SkillHud* hud = BattleStage::ShownHud()) hud->SetEnergyBarValue(0);
    SetIsUsingSkill(false);
}

void Tower::OnStageEnd() {
    InputManager::Instance()->OnDown.Clear();
    OnUseSkillEnd();
    StopAllCoroutines();
    autoShoot_targetEnemy = kNoTarget;
    AutoShootEnable = false;
    HandShootEnable = false;
    rotaZ = 0;
    GetTransform().SetLocalEulerZ(0);
}

void Tower::Update() {
    if (!BattleStage::Running()) return;
    ChargeGems();
    CountDownTimers();
    if (updateAction) updateAction();
}

// Only the fullest gem that is not yet full charges.
void Tower::ChargeGems() {
    auto charging = GemStateList.end();
    for (auto gem = GemStateList.begin(); gem != GemStateList.end(); ++gem) {
        if (*gem == gemChargeTime) continue;
        if (charging == GemStateList.end() || *gem > *charging) charging = gem;
    }
    if (charging == GemStateList.end()) return;
    *charging += engine::Time::DeltaTime();
    // A gem that lands exactly on the charge time is as full as one that passes it.
    if (*charging >= gemChargeTime) {
        *charging = gemChargeTime;
        FireGemState(fmt::format("{0};1", charging - GemStateList.begin()));
    } else {
        FireGemState("");
    }
}

void Tower::CountDownTimers() {
    const float delta = engine::Time::DeltaTime();
    if (shootIntervalCount > 0) shootIntervalCount -= delta;
    if (NormalShootIntervalCount > 0) NormalShootIntervalCount -= delta;
}

void Tower::LateUpdate() {
    if (!BattleStage::Running()) return;
    ClearHitEffMarks();
    if (isHandUpdate) {
        isHandUpdate = false;
        return;
    }
    if (!AutoShootEnable || IsUsingSkill()) {
        autoShoot_changeTargetTimeCount = 0;
        return;
    }
    AutoShoot();
}

void Tower::ClearHitEffMarks() {
    if (hitEffMarkClearFrame <= 0) {
        hitEffMark.clear();
        hitEffMarkClearFrame = kHitEffMarkFrames;
    } else {
        hitEffMarkClearFrame -= 1;
    }
}

// The target stays for two seconds, or until it dies; then the nearest enemy is chosen again.
void Tower::AutoShoot() {
    if (autoShoot_changeTargetTimeCount > 0)
        autoShoot_changeTargetTimeCount -= engine::Time::DeltaTime();
    EnemyManager& registry = *EnemyManager::Instance();
    if (IsAutoTargetStale()) {
        const Enemy* nearest = registry.GetEnemy_NearestFromGoal();
        autoShoot_targetEnemy = nearest ? nearest->ObjID : kNoTarget;
        if (nearest) autoShoot_changeTargetTimeCount = autoShoot_changeTargetTime;
    }
    const Enemy* target = registry.GetEnemyByID(autoShoot_targetEnemy);
    if (!target) return;
    LookAt2D(target->GetTransform().Position());
    NormalShoot_Update();
}

bool Tower::IsAutoTargetStale() const {
    return autoShoot_targetEnemy == kNoTarget ||
           !EnemyManager::Instance()->GetEnemyByID(autoShoot_targetEnemy) ||
           autoShoot_changeTargetTimeCount <= 0;
}

float Tower::AimAngle(engine::Vector3 direction) {
    const engine::Vector3 toward = direction.Normalized();
    float angle = engine::Vector3::Angle(toward, engine::Vector3::Right());
    if (toward.y <= 0) angle = -angle;
    return std::clamp(angle, -kMaxAngle, kMaxAngle);
}

void Tower::LookAt2D(engine::Vector3 target) {
    const float goal = AimAngle(target - GetTransform().Position());
    if (rotaSpeed == 0) {
        rotaZ = goal;
    } else {
        const float step = rotaSpeed * engine::Time::DeltaTime();
        rotaZ += std::clamp(goal - rotaZ, -step, step);
    }
    GetTransform().SetLocalEulerZ(rotaZ);
}

void Tower::NormalShoot_Update() {
    if (NormalShootIntervalCount > 0 || !crossBow->IsInState(kDefaultState)) return;
    crossBow->SetTrigger(kShootTrigger);
    NormalShootIntervalCount = NormalshootInterval;
}

// The arrows leave on the frame the string is released.
void Tower::SpawnNormalBullet() {
    for (const VolleyArrow& place : Volley()) {
        auto* arrow = SpawnBullet<NormalArrow>(Eu_ResName::bulletArrow);
        if (!arrow) continue;
        arrow->SetData(attackConfig.HitTimes);
        PlaceInVolley(arrow->GetTransform(), place);
    }
    HideTeachFinger();
}

void Tower::HideTeachFinger() const {
    if (SkillHud* hud = BattleStage::ShownHud()) hud->HideTeachFinger();
}

// The energy bar starts full for the uses the skill was given.
void Tower::ShowEnergyBar(Eu_SkillName skill) const {
    if (SkillHud* hud = BattleStage::ShownHud()) hud->ShowEnergyBar(maxEnergy, skill);
}

void Tower::ShowEnergyLeft() const {
    if (SkillHud* hud = BattleStage::ShownHud()) hud->SetEnergyBarValue(energy / maxEnergy);
}

void Tower::DrawArrowsOnCrossBow() {
    drawnArrowPool->ResetAll();
    for (const VolleyArrow& place : Volley()) {
        PlaceInVolley(drawnArrowPool->GeteItem().GetTransform(), place);
    }
    drawnArrows->UpdateSpriteRendererArray();
}

void Tower::PlaceInVolley(engine::Transform& arrow, const VolleyArrow& place) const {
    arrow.SetPosition(arrowtPos->TransformPoint({0, place.offset, 0}));
    arrow.SetEulerZ(arrowtPos->EulerZ() + place.angle);
}

const std::vector<Tower::VolleyArrow>& Tower::VolleyOf(int arrows) const {
    const auto row = mulNormalBulletConfig.find(arrows);
    return row != mulNormalBulletConfig.end() ? row->second : mulNormalBulletConfig.at(1);
}

const std::vector<Tower::VolleyArrow>& Tower::Volley() const {
    return VolleyOf(NormalShootArrowNum);
}

void Tower::OnMouseDrag(engine::Vector3 point, bool isPointOverUI) {
    if (shootAction) shootAction(point, isPointOverUI);
}

void Tower::NormalShootAction(engine::Vector3 point, bool isPointOverUI) {
    if (isPointOverUI || IsUsingSkill() || !HandShootEnable) return;
    isHandUpdate = true;
    LookAt2D({point.x, point.y, 0});
    NormalShoot_Update();
}

// One effect per enemy per seven frames, however many arrows strike it.
void Tower::GenHitEffectOnEnemy(const Enemy& enemy, engine::Vector3 pos) {
    if (std::ranges::find(hitEffMark, enemy.ObjID) != hitEffMark.end()) return;
    hitEffMark.push_back(enemy.ObjID);
    engine::GameObject* effect = GameObjectPool::Instance()->GetObject(Eu_ResName::hitArrow);
    if (!effect) return;
    effect->SetActive(false);
    effect->SetActive(true);
    effect->GetTransform().SetPosition(pos);
}

engine::Vector3 Tower::MousePointToWorld(engine::Vector3 p) const {
    const float a = std::abs(GetTransform().Position().x);
    const engine::Vector3 q = engine::Vector3{p.x + a, p.y, 0}.Normalized() * kFarPointRadius;
    return {q.x - a, q.y, -1};
}

void Tower::LaunchFromMuzzle(Bullet_Base& bullet) const {
    bullet.GetTransform().SetPosition(bulletPos->Position());
    bullet.GetTransform().SetEulerZ(bulletPos->EulerZ());
    bullet.AfterEnable();
}

// Only the release step of the skill in use answers a lifted finger.
void Tower::ReleaseTouchWith(void (Tower::*release)(engine::Vector3)) {
    InputManager::Instance()->OnUp.Clear();
    InputManager::Instance()->OnUp.Add({this, release});
}

// Counts one use off the skill and shows what is left; the last use ends it, which takes the
// energy bar away.
void Tower::SpendEnergy() {
    energy -= 1;
    if (energy <= 0) {
        OnUseSkillEnd();
    } else {
        ShowEnergyLeft();
    }
}

void Tower::Fire_Start() {
    energy = maxEnergy = SkillManager::Instance()->ParamFloat(Eu_SkillName::Fire, 0);
    fireBulletLifeTime = SkillManager::Instance()->ParamFloat(Eu_SkillName::Fire, 1);
    ShowEnergyBar(Eu_SkillName::Fire);
    shootAction = [this](engine::Vector3 point, bool overUI) { FireStep(point, overUI); };
    shootIntervalCount = 0;
    ShootInterval = SkillParam::FireSpawnInterval;
    ReleaseTouchWith(&Tower::StopTurning);
}

// The stream swings after the finger, but the first aim of every touch is instant, so a new
// touch sends the fire where it lands.
void Tower::FireStep(engine::Vector3 point, bool /*isPointOverUI*/) {
    LookAt2D({point.x, point.y, 0});
    rotaSpeed = SkillParam::FireRotaSpeed;
    if (shootIntervalCount > 0) return;
    shootIntervalCount = ShootInterval;
    if (auto* bullet = SpawnBullet<FireBullet>(Eu_ResName::bulletFire)) {
        bullet->SetData(fireBulletLifeTime);
    }
    SpendEnergy();
}

void Tower::StopTurning(engine::Vector3 /*point*/) {
    rotaSpeed = 0;
}

// Each step arms the watchdog anew before it runs, so a start cut short anywhere leaves a task
// behind that says how far it got; a start that finishes cancels the last one.
void Tower::StartLaserWithWatchdog() {
    ArmLaserCheck(0);
    ReduceGem();
    ArmLaserCheck(1);
    SetIsUsingSkill(true);
    Laser_Start();
    DelayManager::Instance()->CancelDelay(LaserCheckDelayID);
}

void Tower::ArmLaserCheck(int step) {
    LaserCheckStep = step;
    DelayManager& delays = *DelayManager::Instance();
    delays.CancelDelay(LaserCheckDelayID);
    LaserCheckDelayID = delays.DelayToDo(0, [this] { LaserCheck(); });
}

void Tower::LaserCheck() const {
    MarkReport::Send(fmt::format("Laser Error，step {0}", LaserCheckStep));
}

void Tower::Laser_Start() {
    ArmLaserCheck(2);
    energy = maxEnergy = SkillManager::Instance()->ParamFloat(Eu_SkillName::Laser, 0);
    laserDamageRange = SkillManager::Instance()->ParamFloat(Eu_SkillName::Laser, 1);
    const float scale = laserDamageRange * kLaserScalePerRange;
    laser->GetTransform().SetLocalScale({scale, scale, scale});
    ShowEnergyBar(Eu_SkillName::Laser);
    shootAction = [this](engine::Vector3 point, bool overUI) { LaserStep(point, overUI); };
    shootIntervalCount = 0;
    ReleaseTouchWith(&Tower::StopLaser);
    ArmLaserCheck(3);
}

void Tower::LaserStep(engine::Vector3 point, bool /*isPointOverUI*/) {
    laser->SetActive(true);
    LookAt2D({point.x, point.y, 0});
    rotaSpeed = kLaserRotaSpeed;
    if (shootIntervalCount > 0) return;
    shootIntervalCount = SkillParam::LaserDamageInterval;
    EnemyManager::Instance()->DamageEnemy_LineRange(
        GetTransform().Position(), laserRange->Position(), laserDamageRange + kLaserHitMargin,
        Eu_SkillName::Laser);
    SpendEnergy();
}

void Tower::StopLaser(engine::Vector3 /*point*/) {
    rotaSpeed = 0;
    laser->SetActive(false);
}

// Our choice: the round count is set at every cast, so a cast of more than four bolts always
// strikes in two rounds, however small a cast came before it.
void Tower::Lightning_Start() {
    shootAction = nullptr;
    ShootInterval = kLightningRoundInterval;
    shootIntervalCount = 0;
    updateAction = [this] { LightningStep(); };
    LightningBulletNum = SkillManager::Instance()->ParamInt(Eu_SkillName::Lightning, 0);
    LightningRoundCount = 0;
    LightningRound = LightningBulletNum <= kLightningOneRoundBolts ? 1 : 2;
}

void Tower::LightningStep() {
    if (shootIntervalCount > 0) return;
    StrikeLightningRound();
    shootIntervalCount = ShootInterval;
    LightningRoundCount += 1;
    if (LightningRoundCount >= LightningRound) OnUseSkillEnd();
}

// The crossbow faces the middle of the targets, highest first, and each bolt takes the next
// target; when there are more bolts than targets, the rest fall on the last, lowest one.
void Tower::StrikeLightningRound() {
    const int bolts = LightningBulletNum / LightningRound;
    std::vector<Enemy*> targets = EnemyManager::Instance()->GetEnemyList_NearestToGoal(bolts);
    if (targets.empty()) return;
    std::ranges::stable_sort(targets, std::ranges::greater{},
                             [](const Enemy* enemy) { return enemy->GetTransform().Position().y; });
    LookAt2D(targets[targets.size() / 2]->GetTransform().Position());
    for (int bolt = 0; bolt < bolts; ++bolt) {
        const std::string& name = lightningNames[DrawLightningPattern() - 1];
        const Enemy& target = *targets[std::min<std::size_t>(bolt, targets.size() - 1)];
        if (auto* lightning = GameObjectPool::Instance()->GetObject<td::Lightning>(name)) {
            lightning->Init(bulletPos->Position(), target, bolt == 0);
        }
    }
}

// Patterns come out of a bag of the three, so no two bolts of three look alike.
int Tower::DrawLightningPattern() {
    if (lightningPatternBag.empty()) lightningPatternBag.assign({1, 2, 3});
    const int drawn =
        engine::Random::Instance()->Range(0, static_cast<int>(lightningPatternBag.size()));
    const int pattern = lightningPatternBag[static_cast<std::size_t>(drawn)];
    lightningPatternBag.erase(lightningPatternBag.begin() + drawn);
    return pattern;
}

void Tower::Tracer_Start() {
    StartCoroutine(SpawnTracerBullet());
}

// Each enemy, nearest first, is given just enough bolts to kill it; bolts left over once every
// enemy has its share fly without a target. The launch takes a while, so the enemies are held
// by ObjID, and one that died meanwhile is passed over.
engine::Routine Tower::SpawnTracerBullet() {
    const int bolts = SkillManager::Instance()->ParamInt(Eu_SkillName::Tracer, 0);
    const SkillInfo* info = SkillManager::Instance()->GetSkillInfo(Eu_SkillName::Tracer);
    const int boltDamage = info ? info->damage : 0;
    EnemyManager& registry = *EnemyManager::Instance();
    std::vector<int> targets;
    for (const Enemy* enemy : registry.GetEnemyList_NearestToGoal(kAllEnemies)) {
        targets.push_back(enemy->ObjID);
    }
    std::size_t targetIndex = 0;
    int plannedDamage = 0;
    for (int bolt = 0; bolt < bolts; ++bolt) {
        while (targetIndex < targets.size() && !registry.GetEnemyByID(targets[targetIndex])) {
            ++targetIndex;
            plannedDamage = 0;
        }
        auto* tracer = SpawnBullet<TracerBullet>(Eu_ResName::bulletTracker);
        if (tracer) tracer->SetTarget(TracerBullet::kNoTarget);
        if (tracer && targetIndex < targets.size()) {
            const Enemy& target = *registry.GetEnemyByID(targets[targetIndex]);
            tracer->SetTarget(target.ObjID);
            plannedDamage += boltDamage;
            if (plannedDamage >= RemainingWorth(target)) {
                ++targetIndex;
                plannedDamage = 0;
            }
        }
        co_await engine::WaitSeconds{kTracerLaunchInterval};
    }
}

void Tower::FingerSlash_Begin() {
    energy = maxEnergy = SkillManager::Instance()->ParamFloat(Eu_SkillName::FingerSlash, 0);
    fingerSlashRange = SkillManager::Instance()->ParamFloat(Eu_SkillName::FingerSlash, 1);
    ShowEnergyBar(Eu_SkillName::FingerSlash);
    shootAction = [this](engine::Vector3 point, bool overUI) { FingerSlashStep(point, overUI); };
    fingerSlashStartPoint = kNoSlash;
    ReleaseTouchWith(&Tower::FingerSlashRelease);
}

// A slash begins at the first held point off the buttons.
void Tower::FingerSlashStep(engine::Vector3 point, bool isPointOverUI) {
    if (isPointOverUI || fingerSlashStartPoint != kNoSlash) return;
    fingerSlashStartPoint = {point.x, point.y, 0};
}

// The swipe gives only the direction: every slash cuts its full length.
void Tower::FingerSlashRelease(engine::Vector3 point) {
    if (fingerSlashStartPoint == kNoSlash) return;
    const engine::Vector3 start = fingerSlashStartPoint;
    const engine::Vector3 swipe = engine::Vector3{point.x, point.y, 0} - start;
    FingerSlashRota = engine::Vector3::Angle(swipe, engine::Vector3::Right());
    if (point.y < start.y) FingerSlashRota = -FingerSlashRota;
    if (engine::GameObject* slash = GameObjectPool::Instance()->GetObject(kFingerSlashEffect)) {
        const float scale = kFingerSlashScalePerRange * fingerSlashRange;
        slash->SetActive(false);
        slash->SetActive(true);
        slash->GetTransform().SetLocalScale({scale, scale, scale});
        slash->GetTransform().SetPosition(start);
        slash->GetTransform().SetEulerZ(FingerSlashRota);
    }
    EnemyManager::Instance()->DamageEnemy_LineRange(
        start, start + swipe.Normalized() * fingerSlashRange, kFingerSlashHalfWidth,
        Eu_SkillName::FingerSlash);
    fingerSlashStartPoint = kNoSlash;
    SpendEnergy();
}

} // namespace td
