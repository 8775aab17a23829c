/*
 * Keeps the list of live enemies and answers two kinds of question about it: which enemy stands
 * first by x, and which ones a strike reaches. The nearest and farthest queries sort that shared
 * list in place, so the order met by later strikes and index picks depends on the last query. Area
 * strikes gather their targets into a borrowed buffer, then pass them through DamageAll and
 * DamageEnemy to Enemy::GetDamage. Init fills the table that the row and speed lookups read.
 */
#include "battle/EnemyManager.h"

#include "balance/ConfigManager.h"
#include "battle/Enemy.h"
#include "core/MarkReport.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace td {

namespace {

float XOf(const Enemy* enemy) {
    return enemy->StandsAt().x;
}

engine::Vector3 PositionOf(const Enemy* enemy) {
    return enemy->StandsAt();
}

// A stable insertion sort by x: between two asks the enemies have mostly kept their order, so
// this costs about one pass, allocates nothing, and leaves the very order a stable sort would.
template <class Before> void InsertionSortByX(std::vector<Enemy*>& enemies, Before before) {
    for (std::size_t i = 1; i < enemies.size(); ++i) {
        Enemy* const moving = enemies[i];
        const float x = XOf(moving);
        std::size_t place = i;
        // The comparison must stay strict: an enemy level with its neighbour stops here, which
        // keeps the sort stable. Ascending, x values 5, 2, 3 become 2, 5, 3 and then 2, 3, 5.
        for (; place > 0 && before(x, XOf(enemies[place - 1])); --place) {
            enemies[place] = enemies[place - 1];
        }
        enemies[place] = moving;
    }
}

std::string NameOrNull(const Enemy* enemy) {
    return enemy ? enemy->GetGameObject().Name() : "null";
}

} // namespace

void EnemyManager::Init(const engine::Resources& resources) {
    // Inside this class the plain name means the member, so the type is spelt with its namespace.
    CFG_Enemy = td::CFG_Enemy::Load(resources);
}

const CFG_Enemy_Data* EnemyManager::GetEnemyCFGByID(int pID) const {
    return CFG_Enemy.RowOf(pID);
}

float EnemyManager::GetEnemyMoveSpeed(int pID) const {
    return ConfigManager::Instance()->GetEnemyMoveSpeed(CFG_Enemy, pID);
}

float EnemyManager::GetStageEnemyMoveSpeed(int pID) {
    const CFG_Enemy_Data* row = GetEnemyCFGByID(pID);
    if (!row) return 0;
    // Filled by the first spawn whose row is known and kept until OnStageStart empties it. With a
    // rate of 1.5, a row speed of 0.4 gives 0.6.
    if (!stageMoveSpeedRate)
        stageMoveSpeedRate = ConfigManager::Instance()->GetEnemyMoveSpeedRate();
    return row->moveSpeed * *stageMoveSpeedRate;
}

void EnemyManager::AddEnemy(Enemy& enemy) {
    allEnemyList.push_back(&enemy);
}

void EnemyManager::RemoveEnemy(Enemy& enemy) {
    const auto found = std::ranges::find(allEnemyList, &enemy);
    // An enemy that is not on the list changes nothing, so removing the same one twice counts one
    // death.
    if (found == allEnemyList.end()) return;
    // Erasing shifts the rest down instead of swapping, so they keep their order and the next sort
    // stays cheap.
    allEnemyList.erase(found);
    ++deadCount;
}

int EnemyManager::GetTotalHP() const {
    int total = 0;
    for (const Enemy* enemy : allEnemyList) total += enemy->HP;
    return total;
}

int EnemyManager::GetTotalMaxHP() const {
    int total = 0;
    for (const Enemy* enemy : allEnemyList) total += enemy->Max_HP;
    return total;
}

Enemy* EnemyManager::GetEnemy_Random() const {
    if (allEnemyList.empty()) return nullptr;
    const int count = static_cast<int>(allEnemyList.size());
    return allEnemyList[static_cast<std::size_t>(
        engine::Engine::Instance()->GetRandom().Range(0, count))];
}

Enemy* EnemyManager::GetEnemyByID(int id) const {
    const auto found = std::ranges::find(allEnemyList, id, &Enemy::ObjID);
    return found == allEnemyList.end() ? nullptr : *found;
}

std::vector<Enemy*> EnemyManager::GetEnemyList_NearestToGoal(int number) {
    return SortedOnScreen(number, true);
}

std::vector<Enemy*> EnemyManager::GetEnemyList_FarthestFromGoal(int number) {
    return SortedOnScreen(number, false);
}

void EnemyManager::SortByX(bool nearestFirst) {
    // The wall lies to the left, so nearest first means ascending x.
    if (nearestFirst) {
        InsertionSortByX(allEnemyList, std::less<>{});
    } else {
        InsertionSortByX(allEnemyList, std::greater<>{});
    }
}

std::vector<Enemy*> EnemyManager::SortedOnScreen(int number, bool nearestFirst) {
    SortByX(nearestFirst);
    // A negative number is raised to 0 before the cast; otherwise it would become a huge unsigned
    // count and the whole list would be walked.
    const std::size_t walked =
        std::min(allEnemyList.size(), static_cast<std::size_t>(std::max(0, number)));
    std::vector<Enemy*> result;
    for (std::size_t i = 0; i < walked; ++i) {
        // Farthest first with x 8, 6, 5 and a number of 2 walks 8 and 6, and returns only the
        // enemy at 6.
        if (XOf(allEnemyList[i]) <= kOnScreenX) result.push_back(allEnemyList[i]);
    }
    return result;
}

// What SortedOnScreen(1, ...) would hold, without a list: the tower asks every frame.
Enemy* EnemyManager::FirstOnScreen(bool nearestFirst) {
    SortByX(nearestFirst);
    // Only the front is examined: farthest first, a leader still at x 8 gives null even when
    // another enemy stands at x 6.
    if (allEnemyList.empty() || XOf(allEnemyList.front()) > kOnScreenX) return nullptr;
    return allEnemyList.front();
}

Enemy* EnemyManager::GetEnemy_NearestFromGoal() {
    return FirstOnScreen(true);
}

Enemy* EnemyManager::GetEnemy_FarthestFromGoal() {
    return FirstOnScreen(false);
}

std::vector<Enemy*> EnemyManager::GetTeachFingerSlashEnemy() const {
    // Up to two enemies leave nothing to choose, so the list is returned as it is, possibly empty.
    // Past this point indexes 0 and 1 exist.
    if (allEnemyList.size() < 3) return allEnemyList;
    Enemy* upperNear = nullptr;
    Enemy* lowerFar = nullptr;
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Both records start at the worst possible corner, so the first enemy with finite coordinates
    // takes both.
    engine::Vector3 upperNearAt{kInfinity, -kInfinity, 0};
    engine::Vector3 lowerFarAt{-kInfinity, kInfinity, 0};
    for (Enemy* enemy : allEnemyList) {
        const engine::Vector3 at = PositionOf(enemy);
        // A candidate must be at least as good on both axes as the one held, so the outcome
        // depends on list order. For enemies at (2, 1), (3, 2) and (1, 3), the first is taken, the
        // second is higher but farther right and is refused, and the third replaces the first. The
        // lower pick stays at (2, 1).
        if (at.y >= upperNearAt.y && at.x <= upperNearAt.x) {
            upperNear = enemy;
            upperNearAt = at;
        }
        if (at.y <= lowerFarAt.y && at.x >= lowerFarAt.x) {
            lowerFar = enemy;
            lowerFarAt = at;
        }
    }
    if (upperNear && lowerFar) return {upperNear, lowerFar};
    MarkReport::Send(fmt::format("手指剑教学，取目标失败，target1{0}，target2{1}",
                                 NameOrNull(upperNear), NameOrNull(lowerFar)));
    return {allEnemyList[0], allEnemyList[1]};
}

void EnemyManager::AllEnemy_Remove() {
    // Walking a copy keeps the loop valid even if a leaving enemy touches the list. Emptying the
    // list with clear() leaves deadCount alone, as RemoveEnemy would not.
    const std::vector<Enemy*> leaving = allEnemyList;
    for (Enemy* enemy : leaving) enemy->ClearAndGoToPool();
    allEnemyList.clear();
}

void EnemyManager::AllEnemy_Idle(bool isStop) {
    for (Enemy* enemy : allEnemyList) {
        if (isStop) {
            enemy->SetForceIdle(true);
        } else {
            // Released without a change of pose: the next step picks the walk up again.
            enemy->isForceIdle = false;
        }
    }
}

void EnemyManager::AllEnemy_SlowDown(float value, bool syncAni) {
    for (Enemy* enemy : allEnemyList) enemy->MoveSpeed_Set(value, syncAni);
}

void EnemyManager::TurnNormalSpeed_All() {
    for (Enemy* enemy : allEnemyList) enemy->MoveSpeed_SetDefault();
}

void EnemyManager::SlowDownEnemey_RectRange(float centerX, float pRange) {
    for (Enemy* enemy : allEnemyList) {
        const float x = XOf(enemy);
        // Both edges are open: with a centre of 2 and a range of 1, enemies at x 1 and x 3 are
        // outside.
        if (x > centerX - pRange && x < centerX + pRange) {
            if (enemy->enemyType == Eu_EnemyType::ninja) enemy->BreakInvisib();
            enemy->MoveSpeed_Set(kSlowDownSpeed, true);
        } else {
            // Resetting everyone outside on each call is what lets an enemy that has left the
            // strip recover.
            enemy->MoveSpeed_SetDefault();
        }
    }
}

void EnemyManager::DamageEnemy(Enemy* target, Eu_SkillName name) {
    if (!target) {
        engine::Log::Error("尝试伤害敌人出错，Target为空");
        return;
    }
    target->GetDamage(name);
}

template <class Visitor>
void EnemyManager::ForeachEnemy_InCircleRange(engine::Vector3 center, float pRange,
                                              Visitor&& inRange) const {
    for (Enemy* enemy : allEnemyList) {
        const float reach = enemy->HitDistance + pRange;
        const float distanceSqr = engine::Vector3::SqrDistance(PositionOf(enemy), center);
        // Squares are compared to spare a square root, and the edge counts: a hit distance of 0.5
        // and a range of 1.5 reach a squared distance of 4. The visitor runs while the list is
        // being walked, so it may gather enemies but must not strike them.
        if (distanceSqr <= reach * reach) inRange(*enemy, distanceSqr);
    }
}

bool EnemyManager::IsExcluded(const Enemy& enemy, const std::vector<int>* exclude) {
    // A null list excludes nobody.
    return exclude && std::ranges::find(*exclude, enemy.ObjID) != exclude->end();
}

Enemy* EnemyManager::DamageEnemy_CircleRange_Single(engine::Vector3 center, float pRange,
                                                    Eu_SkillName name, std::vector<int>* exclude) {
    Enemy* nearest = nullptr;
    float nearestSqr = 0;
    ForeachEnemy_InCircleRange(center, pRange, [&](Enemy& enemy, float distanceSqr) {
        if (IsExcluded(enemy, exclude)) return;
        // On equal distances the enemy earlier in the list is kept.
        if (nearest && distanceSqr >= nearestSqr) return;
        nearest = &enemy;
        nearestSqr = distanceSqr;
    });
    if (!nearest) return nullptr;
    // The ID is noted before the blow, while the object is still the enemy that was chosen.
    if (exclude) exclude->push_back(nearest->ObjID);
    DamageEnemy(nearest, name);
    // The enemy is returned even if the blow killed it, so it may already be off the list.
    return nearest;
}

void EnemyManager::DamageEnemy_CircleRange_All(engine::Vector3 center, float pRange,
                                               Eu_SkillName name, std::vector<int>* exclude) {
    // The lease is held until the function returns, so the buffer stays reserved while the blows
    // land.
    const engine::ScratchBuffers<Enemy*>::Lease targets = strikeTargets.Borrow();
    ForeachEnemy_InCircleRange(center, pRange, [&](Enemy& enemy, float /*distanceSqr*/) {
        if (IsExcluded(enemy, exclude)) return;
        targets->push_back(&enemy);
        if (exclude) exclude->push_back(enemy.ObjID);
    });
    DamageAll(*targets, name);
}

void EnemyManager::DamageEnemy_LineRange(engine::Vector3 linePoint1, engine::Vector3 linePoint2,
                                         float range, Eu_SkillName name) {
    const engine::ScratchBuffers<Enemy*>::Lease targets = strikeTargets.Borrow();
    for (Enemy* enemy : allEnemyList) {
        const float radius = enemy->HitDistance + range;
        const float distanceSqr =
            DistanceSquarePointToLine(linePoint1, linePoint2, PositionOf(enemy));
        if (radius * radius >= distanceSqr) targets->push_back(enemy);
    }
    DamageAll(*targets, name);
}

void EnemyManager::DamageEnemy_XAxisRange(float x, Eu_SkillName name) {
    const engine::ScratchBuffers<Enemy*>::Lease targets = strikeTargets.Borrow();
    for (Enemy* enemy : allEnemyList) {
        const float beyond = XOf(enemy) - x;
        // With x at 3 and a hit distance of 0.5, an enemy at 3.4 is struck, while those at 3 and
        // 3.6 are not.
        if (beyond > 0 && beyond <= enemy->HitDistance) targets->push_back(enemy);
    }
    DamageAll(*targets, name);
}

void EnemyManager::DamageAll(const std::vector<Enemy*>& targets, Eu_SkillName name) {
    for (Enemy* enemy : targets) DamageEnemy(enemy, name);
}

// The squared distance from `point` to the segment: square to the line where the foot of the
// perpendicular falls between the ends, else to the nearer end.
float EnemyManager::DistanceSquarePointToLine(engine::Vector3 lineStart, engine::Vector3 lineEnd,
                                              engine::Vector3 point) {
    const engine::Vector3 line = lineEnd - lineStart;
    const engine::Vector3 toPoint = point - lineStart;
    const float lengthSqr = line.SqrMagnitude();
    const engine::Vector3 projection =
        lengthSqr < std::numeric_limits<float>::denorm_min()
            ? engine::Vector3{}
            : line * (engine::Vector3::Dot(line, toPoint) / lengthSqr);
    const engine::Vector3 foot = lineStart + projection;
    // The foot is already on the line, so a box test on x and y tells whether it falls within the
    // segment, ends included. The z axis takes no part in this test.
    const bool between =
        foot.x >= std::min(lineStart.x, lineEnd.x) && foot.x <= std::max(lineStart.x, lineEnd.x) &&
        foot.y >= std::min(lineStart.y, lineEnd.y) && foot.y <= std::max(lineStart.y, lineEnd.y);
    // Pythagoras: for the segment (0, 0) to (4, 0) and the point (1, 2), the projection is (1, 0)
    // and the result is 5 - 1 = 4.
    if (between) return toPoint.SqrMagnitude() - projection.SqrMagnitude();
    // For the point (6, 0) the foot lies past the end, and the smaller of 36 and 4 is taken.
    return std::min(toPoint.SqrMagnitude(), engine::Vector3::SqrDistance(point, lineEnd));
}

} // namespace td
