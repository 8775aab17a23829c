#include "battle/Tower.h"

#include "analytics/AnalysisManager.h"
#include "balance/ConfigManager.h"
#include "battle/AniEvent.h"
#include "battle/BattleStage.h"
#include "battle/Bullet_Base.h"
#include "battle/Enemy.h"
#include "battle/EnemyManager.h"
#include "battle/InputManager.h"
#include "battle/NormalArrow.h"
#include "battle/ObjEff.h"
#include "battle/SkillParam.h"
#include "battle/SkillRange.h"
#include "battle/SpriteAlphaGroup.h"
#include "core/EventManager.h"
#include "core/GameObjectPool.h"
#include "core/MarkReport.h"
#include "engine/Animator.h"
#include "engine/DataError.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "persistence/SaveData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace td {

namespace {

constexpr const char* kDefaultState = "Default";
constexpr const char* kShootTrigger = "Shoot";

engine::GameObject& RequireChild(const engine::GameObject& tower, const char* path) {
    engine::GameObject* child = tower.Find(path);
    if (!child) throw engine::DataError("the tower has no \"" + std::string(path) + "\"");
    return *child;
}

template <class T> T& RequireComponent(const engine::GameObject& tower, const char* path) {
    T* component = RequireChild(tower, path).GetComponent<T>();
    if (!component) {
        throw engine::DataError("the tower's \"" + std::string(path) + "\" lacks a component");
    }
    return *component;
}

bool IsStageRunning() {
    const BattleStage* stage = BattleStage::Instance();
    return stage && stage->IsStageRunning;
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
    crossBow = &RequireComponent<engine::Animator>(self, "crossBow");
    RequireComponent<AniEvent>(self, "crossBow").AniEventCallback = [this] { SpawnNormalBullet(); };
    bulletPos = &RequireChild(self, "bulletPos").GetTransform();
    arrowtPos = &RequireChild(self, "arrowtPos").GetTransform();
    laser = &RequireChild(self, "bulletPos/laser");
    laser->SetActive(false);
    drawnArrows = &RequireComponent<SpriteAlphaGroup>(self, "crossBow/arrow");
    drawnArrowPool = std::make_unique<ItemPool<engine::GameObject>>(
        RequireChild(self, "crossBow/arrow/arrow (1)"));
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
// and takes the crossbow only once its beam has started.
void Tower::UseSkill(Eu_SkillName skill) {
    if (IsUsingSkill()) {
        engine::Log::Error("try to use skill while using other skill");
        return;
    }
    if (AnalysisManager* analytics = AnalysisManager::Instance()) analytics->OnUseSkill(skill);
    using enum Eu_SkillName;
    switch (skill) {
    case Fire:
    case Lightning:
    case FingerSlash:
        ReduceGem();
        SetIsUsingSkill(true);
        break;
    case Tracer:
        ReduceGem();
        break;
    case RockSpear:
    case EnergyWave:
    case BladeStome:
    case SlowDown:
    case ArcaneWall:
        SetIsUsingSkill(true);
        SkillRange::Instance()->ShowRange(skill);
        break;
    default:
        break;
    }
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
    if (!IsStageRunning()) return;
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
    if (!IsStageRunning()) return;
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

// An attack level whose arrow count the table lacks shoots one arrow rather than none.
const std::vector<Tower::VolleyArrow>& Tower::Volley() const {
    const auto row = mulNormalBulletConfig.find(NormalShootArrowNum);
    return row != mulNormalBulletConfig.end() ? row->second : mulNormalBulletConfig.at(1);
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

} // namespace td
