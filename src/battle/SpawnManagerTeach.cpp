// The lessons of SpawnManager: their enemies, their walk-in and what the finger shows.
#include "balance/ConfigManager.h"
#include "balance/TeachSpawnSets.h"
#include "battle/BattleStage.h"
#include "battle/Enemy.h"
#include "battle/EnemyManager.h"
#include "battle/SkillHud.h"
#include "battle/SkillRange.h"
#include "battle/SpawnManager.h"
#include "battle/Tower.h"
#include "battle/UIFinger.h"
#include "core/EventManager.h"
#include "engine/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace td {

void SpawnManager::OnStageStart_Teach() {
    if (UIFinger* finger = Finger()) finger->Active(false);
    ListenToLesson(true);
    ResetCounters();
    // The number is checked before the cast because RunTeaching sends any skill without its own
    // case to the arcane wall lesson, so a bad number would otherwise start that one.
    const int taught = ConfigManager::Instance()->GetTeachSkillID();
    if (taught < 0 || taught >= kSkillNameCount) {
        engine::Log::Error(fmt::format("SpawnManager: level teaches no skill ({0})", taught));
        return;
    }
    StartCoroutine(TeachMain(static_cast<Eu_SkillName>(taught)));
}

// Called with true as the stage starts and with false in OnTeachEnd. Both branches must name the
// same events and methods, or a handler would outlive its lesson.
void SpawnManager::ListenToLesson(bool listen) {
    EventManager<Eu_SkillName>& skills = *EventManager<Eu_SkillName>::Instance();
    EventManager<>& plain = *EventManager<>::Instance();
    if (listen) {
        skills.Registe(Eu_Event::OnUseSkill, {this, &SpawnManager::OnUseSkill});
        plain.Registe(Eu_Event::OnEnemyGetDamage, {this, &SpawnManager::OnEnemyGetDamage});
    } else {
        skills.UnRegiste(Eu_Event::OnUseSkill, {this, &SpawnManager::OnUseSkill});
        plain.UnRegiste(Eu_Event::OnEnemyGetDamage, {this, &SpawnManager::OnEnemyGetDamage});
    }
}

// The finger is hidden before the lesson's own hook runs, because that hook may show it again
// somewhere else. The flag stays set until OfferAgainWhenReady takes it.
void SpawnManager::OnUseSkill(Eu_SkillName /*skill*/) {
    if (UIFinger* finger = Finger()) finger->Active(false);
    isUseSkill = true;
    if (onUseSkill) onUseSkill();
}

// A hit wakes the stopped enemies.
void SpawnManager::OnEnemyGetDamage() {
    EnemyManager::Instance()->AllEnemy_Idle(false);
}

engine::Routine SpawnManager::TeachMain(Eu_SkillName skill) {
    // Set before the enemies spawn, since HasWalkedIn reads it while SpawnEnemy waits.
    waitDistance = skill == Eu_SkillName::Fire ? kFireWaitDistance : kTeachWaitDistance;
    co_await SpawnEnemy(skill);
    co_await RunTeaching(skill);
    // The hook belongs to the finished lesson; cleared here, it can't bring the finger back if a
    // skill is used after the last enemy dies.
    onUseSkill = nullptr;
    co_await OnTeachEnd();
}

// Not a coroutine itself: it hands back the chosen lesson's routine, and TeachMain waits on that.
engine::Routine SpawnManager::RunTeaching(Eu_SkillName skill) {
    using enum Eu_SkillName;
    switch (skill) {
    case Arrow:
        return Teach_Arrow();
    case Lightning:
    case Tracer:
        return Teach_ImmCommon2(skill);
    case RockSpear:
    case EnergyWave:
        return Teach_AppCommon1(skill);
    case Laser:
        return Teach_Laser();
    case FingerSlash:
        return Teach_FingerSlash();
    case BladeStome:
        return Teach_BladeStome();
    case Fire:
        return Teach_Fire();
    case SlowDown:
        return Teach_SlownDown();
    default:
        return Teach_ArcaneWall();
    }
}

// The farthest enemy on the screen is followed until it is close enough; then all stand still.
engine::Routine SpawnManager::SpawnEnemy(Eu_SkillName skill) {
    firstEnemy = {};
    for (const TeachSpawnInfo& entry : TeachSpawnSet(skill)) {
        Enemy* enemy = SpawnEnemy(entry.monsterID, entry.layer, entry.y, entry.x);
        // Keeps the first entry that really spawned, which ShowAimedAtFront later prefers as its
        // target.
        if (enemy && !firstEnemy.Get()) firstEnemy = engine::Handle<Enemy>(*enemy);
    }
    EnemyManager& enemies = *EnemyManager::Instance();
    engine::Handle<Enemy> tracked;
    bool tracking = false;
    while (true) {
        co_await engine::NextFrame{};
        // With no enemy left, or the one followed gone, there is nothing to wait for.
        if (enemies.IsAllEnemyDie()) break;
        // Chosen once: the farthest of the first enemies to come on the screen.
        if (!tracking) {
            // While no enemy qualifies this gives null, and the search repeats on the next frame.
            if (Enemy* farthest = enemies.GetEnemy_FarthestFromGoal()) {
                tracked = engine::Handle<Enemy>(*farthest);
                tracking = true;
            }
            continue;
        }
        const Enemy* followed = tracked.Get();
        if (!followed || followed->IsDead || HasWalkedIn(*followed)) break;
    }
    // Every way out of the loop ends here, so the enemies are halted even when the followed one
    // died on the way.
    enemies.AllEnemy_Idle(true);
}

// An enemy whose attack line lies before the wait distance stops there, and so does the wait.
bool SpawnManager::HasWalkedIn(const Enemy& tracked) const {
    // Enemies come in from larger x, so the greater limit is met first: with a wait distance of 3
    // and an attack distance of 5, the wait ends at x = 5. Testing against 3 alone would never
    // succeed for an enemy that halts at 5.
    return tracked.GetTransform().Position().x <=
           std::max(waitDistance, tracked.cfg.attackDistance);
}

engine::Routine SpawnManager::Teach_Arrow() {
    if (UIFinger* finger = Finger()) finger->ShowOnEnemyAuto();
    // Tower::OnStageStart_Teach leaves hand shooting off, so without this the player could not
    // fire. Arrows cost no gem, which is why this lesson skips OfferSkill.
    Tower::Instance()->HandShootEnable = true;
    while (!EnemyManager::Instance()->IsAllEnemyDie()) co_await engine::NextFrame{};
}

engine::Routine SpawnManager::Teach_ImmCommon2(Eu_SkillName skill) {
    return TeachImmediate(skill, nullptr);
}

engine::Routine SpawnManager::Teach_Laser() {
    // Once the skill is in use, the finger moves from the skill bar to an enemy.
    return TeachImmediate(Eu_SkillName::Laser, [this] {
        if (UIFinger* finger = Finger()) finger->ShowOnEnemyAuto();
    });
}

engine::Routine SpawnManager::Teach_FingerSlash() {
    return TeachImmediate(Eu_SkillName::FingerSlash, [this] {
        if (UIFinger* finger = Finger()) finger->TeachFingerSlash();
    });
}

engine::Routine SpawnManager::Teach_Fire() {
    return TeachImmediate(Eu_SkillName::Fire, [this] {
        if (UIFinger* finger = Finger()) finger->TeachFire();
    });
}

// Both parameters are taken by value: the callers are plain functions that return at once, while
// this coroutine runs on over many frames and needs its own copies.
engine::Routine SpawnManager::TeachImmediate(Eu_SkillName skill, std::function<void()> afterUse) {
    const auto showFinger = [this, skill] {
        if (UIFinger* finger = Finger()) finger->ShowOnImmediateSkillBar(skill);
    };
    OfferSkill(showFinger);
    onUseSkill = std::move(afterUse);
    while (!EnemyManager::Instance()->IsAllEnemyDie()) {
        co_await engine::NextFrame{};
        OfferAgainWhenReady(showFinger);
    }
}

engine::Routine SpawnManager::Teach_AppCommon1(Eu_SkillName skill) {
    return TeachAimed(skill, nullptr);
}

engine::Routine SpawnManager::Teach_BladeStome() {
    // Awaited rather than returned, unlike the other aimed lessons, because the range has to be
    // turned off after the last enemy dies.
    co_await TeachAimed(Eu_SkillName::BladeStome, [this] {
        if (UIFinger* finger = Finger()) finger->ShowOnEnemyAuto();
    });
    SkillRange::Instance()->TurnOffBladeStome();
}

engine::Routine SpawnManager::TeachAimed(Eu_SkillName skill, std::function<void()> afterUse) {
    // The target is looked up each time the finger is shown, since the enemy pointed at earlier
    // may be dead by the next offer.
    const auto showFinger = [this, skill] { ShowAimedAtFront(skill); };
    OfferSkill(showFinger);
    onUseSkill = std::move(afterUse);
    while (!EnemyManager::Instance()->IsAllEnemyDie()) {
        co_await engine::NextFrame{};
        OfferAgainWhenReady(showFinger);
    }
}

void SpawnManager::ShowAimedAtFront(Eu_SkillName skill) {
    UIFinger* finger = Finger();
    if (!finger) return;
    Enemy* target = firstEnemy.Get();
    // A dead enemy may still be reachable through its handle, so IsDead is tested as well as null.
    if (!target || target->IsDead) target = EnemyManager::Instance()->GetEnemy_NearestFromGoal();
    if (target) finger->ShowOnAppoiontSkillBar(*target, skill);
}

void SpawnManager::ShowAimedAtNearest(Eu_SkillName skill) {
    UIFinger* finger = Finger();
    Enemy* nearest = EnemyManager::Instance()->GetEnemy_NearestFromGoal();
    if (finger && nearest) finger->ShowOnAppoiontSkillBar(*nearest, skill);
}

engine::Routine SpawnManager::Teach_SlownDown() {
    OfferSkill([this] {
        if (UIFinger* finger = Finger())
            finger->ShowOnAppoiontSkillBar(kSlowDownSpot, Eu_SkillName::SlowDown);
    });
    if (SkillHud* hud = BattleStage::ShownHud()) {
        hud->ActiveSupportSkill();
        hud->ShowSupportSkillTips(Eu_SkillName::SlowDown, nullptr, this);
    }
    // Runs on every skill use: it sets the enemies walking without waiting for a hit, then points
    // to the rock spear.
    onUseSkill = [this] {
        EnemyManager::Instance()->AllEnemy_Idle(false);
        ShowAimedAtNearest(Eu_SkillName::RockSpear);
    };
    while (!EnemyManager::Instance()->IsAllEnemyDie()) co_await engine::NextFrame{};
    SkillRange::Instance()->TurnOffSlowDown();
}

engine::Routine SpawnManager::Teach_ArcaneWall() {
    // Held back as a callback for the tips, so the gem and the finger come when the tips call it;
    // with no HUD shown it runs straight away.
    const auto start = [this] {
        OfferSkill([this] { ShowAimedAtNearest(Eu_SkillName::ArcaneWall); });
        if (SkillHud* hud = BattleStage::ShownHud()) hud->ActiveSupportSkill();
    };
    if (SkillHud* hud = BattleStage::ShownHud()) {
        hud->ShowSupportSkillTips(Eu_SkillName::ArcaneWall, start, this);
    } else {
        start();
    }
    bool spearNext = true;
    // The lambda flips its own copy of spearNext, which lasts between calls: the first use points
    // to the rock spear, the second to the arcane wall, the third to the spear again.
    onUseSkill = [this, spearNext]() mutable {
        EnemyManager::Instance()->AllEnemy_Idle(false);
        ShowAimedAtNearest(spearNext ? Eu_SkillName::RockSpear : Eu_SkillName::ArcaneWall);
        spearNext = !spearNext;
    };
    while (!EnemyManager::Instance()->IsAllEnemyDie()) co_await engine::NextFrame{};
    if (SkillHud* hud = BattleStage::ShownHud()) hud->ForgetSupportSkillTips(this);
}

void SpawnManager::OfferSkill(const std::function<void()>& showFinger) {
    showFinger();
    Tower::Instance()->ActiveGem(1);
    // Cleared last, so that only a use made after this offer can lead to another one.
    isUseSkill = false;
}

void SpawnManager::OfferAgainWhenReady(const std::function<void()>& showFinger) {
    const Tower& tower = *Tower::Instance();
    // Offers again only after a use, once a gem is fully charged and the tower is free. Clearing
    // the flag below keeps the finger from being shown anew every frame.
    if (!isUseSkill || !tower.IsGemVaild() || tower.IsUsingSkill()) return;
    isUseSkill = false;
    showFinger();
}

engine::Routine SpawnManager::OnTeachEnd() {
    if (UIFinger* finger = Finger()) finger->Active(false);
    // Stops listening before the delay, so a late hit or skill use changes nothing while the win
    // is pending.
    ListenToLesson(false);
    co_await engine::WaitSeconds{kTeachEndDelay};
    BattleStage::Instance()->Win();
}

// May be null, so every caller tests the result before using it.
UIFinger* SpawnManager::Finger() const {
    return uiFinger.Get();
}

} // namespace td
