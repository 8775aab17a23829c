#pragma once

#include "core/CFG_Enemy.h"
#include "core/Eu_SkillName.h"
#include "engine/ScratchBuffers.h"
#include "engine/Singleton.h"
#include "engine/Vector3.h"

#include <optional>
#include <vector>

namespace engine {
class Resources;
}

namespace td {

class Enemy;

// The enemy table and the registry of the enemies alive on the field. Every other part of the
// battle finds its targets and deals its damage through here: the enemy nearest the wall, the
// enemies on a line, in a circle or in a strip, and the slow-down of the slow-down field. Area
// hits first find every enemy they reach and only then strike, because a blow can kill (taking
// an enemy off the list) or split one (adding new ones) while the list is walked; enemies born
// of a hit are therefore never struck by that same hit.
//
// Exclusion lists hold enemies' ObjIDs, never the enemies themselves: pooled objects come back
// as other enemies.
class EnemyManager final : public engine::Singleton<EnemyManager> {
public:
    // Enemies still entering the screen beyond this x do not count as nearest or farthest.
    static constexpr float kOnScreenX = 7.0f;
    // What the slow-down field slows every enemy in it to, in world units per second.
    static constexpr float kSlowDownSpeed = 0.25f;

    EnemyManager() = default;

    // Loads the enemy table; throws engine::DataError when it cannot serve every kind.
    void Init(const engine::Resources& resources);

    // The kind's row; nothing for an id the table has no row for.
    const CFG_Enemy_Data* GetEnemyCFGByID(int pID) const;
    // The kind's walking speed at the current difficulty; 0 for an id without a row.
    float GetEnemyMoveSpeed(int pID) const;
    // The same for an enemy coming onto the field: the difficulty is read once a stage, not
    // once a spawn, since it only changes between stages.
    float GetStageEnemyMoveSpeed(int pID);
    // A stage begins: the next spawn reads the difficulty afresh.
    void OnStageStart() { stageMoveSpeedRate.reset(); }

    void AddEnemy(Enemy& enemy);
    // Only a death takes an enemy off the list one by one.
    void RemoveEnemy(Enemy& enemy);
    bool IsAllEnemyDie() const { return allEnemyList.empty(); }
    // How many enemies have died since the game began; those that left at a loss did not.
    int DeadCount() const { return deadCount; }
    const std::vector<Enemy*>& AllEnemies() const { return allEnemyList; }

    int GetTotalHP() const;
    int GetTotalMaxHP() const;
    bool IsEnemyHPTooLow(int targetHp) const { return targetHp >= GetTotalHP(); }
    Enemy* GetEnemy_Random() const;
    Enemy* GetEnemyByID(int id) const;

    // Sort the registry itself by x, so later area hits visit the enemies in that order; enemies
    // level with each other keep their order, so a replay picks the same ones. An enemy still
    // beyond x 7.0 is left out but uses up its place, so fewer than `number` can come back.
    // Positions are those the enemies remembered when they last moved (Enemy::StandsAt).
    std::vector<Enemy*> GetEnemyList_NearestToGoal(int number);
    std::vector<Enemy*> GetEnemyList_FarthestFromGoal(int number);
    Enemy* GetEnemy_NearestFromGoal();
    Enemy* GetEnemy_FarthestFromGoal();
    // The two enemies the finger-slash lesson asks the player to cut through: the upper one
    // nearest the wall and the lower one farthest from it.
    std::vector<Enemy*> GetTeachFingerSlashEnemy() const;

    // A stage loss: every enemy leaves the field at once, without dying.
    void AllEnemy_Remove();
    // Freezes every enemy in its idle pose, or lets them all go again.
    void AllEnemy_Idle(bool isStop);
    void AllEnemy_SlowDown(float value, bool syncAni);
    void TurnNormalSpeed_All();
    // Enemies strictly inside the strip around `centerX` crawl and are revealed; the others
    // walk at their own speed again.
    void SlowDownEnemey_RectRange(float centerX, float pRange);

    void DamageEnemy(Enemy* target, Eu_SkillName name);
    // The nearest enemy in the circle that `exclude` does not hold is struck and added to it.
    Enemy* DamageEnemy_CircleRange_Single(engine::Vector3 center, float pRange, Eu_SkillName name,
                                          std::vector<int>* exclude);
    // Every enemy in the circle that `exclude` does not hold is struck and added to it.
    void DamageEnemy_CircleRange_All(engine::Vector3 center, float pRange, Eu_SkillName name,
                                     std::vector<int>* exclude);
    // Every enemy within `range` of the segment, its own radius added.
    void DamageEnemy_LineRange(engine::Vector3 linePoint1, engine::Vector3 linePoint2, float range,
                               Eu_SkillName name);
    // Every enemy right of `x` by no more than its own radius.
    void DamageEnemy_XAxisRange(float x, Eu_SkillName name);

    td::CFG_Enemy CFG_Enemy;
    // The first enemy found past its attack line is reported; one report a run is enough.
    bool LogOverDistance = true;

private:
    void SortByX(bool nearestFirst);
    std::vector<Enemy*> SortedOnScreen(int number, bool nearestFirst);
    Enemy* FirstOnScreen(bool nearestFirst);
    // Calls `inRange(enemy, distanceSqr)`, in the registry's order, for each enemy whose own
    // radius widened by `pRange` reaches `center`. A template, so an arrow's scan of every
    // enemy makes no call through a pointer and allocates nothing.
    template <class Visitor>
    void ForeachEnemy_InCircleRange(engine::Vector3 center, float pRange, Visitor&& inRange) const;
    void DamageAll(const std::vector<Enemy*>& targets, Eu_SkillName name);
    static bool IsExcluded(const Enemy& enemy, const std::vector<int>* exclude);
    static float DistanceSquarePointToLine(engine::Vector3 lineStart, engine::Vector3 lineEnd,
                                           engine::Vector3 point);

    std::vector<Enemy*> allEnemyList;
    // The enemies a strike reaches, gathered before any is hurt, since a death leaves the list
    // above; kept from strike to strike, and a blast set off by a death strikes with its own.
    engine::ScratchBuffers<Enemy*> strikeTargets;
    int deadCount = 0;
    std::optional<float> stageMoveSpeedRate;
};

} // namespace td
