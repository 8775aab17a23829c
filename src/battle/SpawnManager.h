#pragma once

#include "balance/SpawnInfo.h"
#include "core/Eu_EnemyType.h"
#include "core/Eu_SkillName.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Singleton.h"
#include "engine/Vector3.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace td {

class Enemy;
class UIFinger;

// Puts the enemies on the field. A normal stage plays its spawn plan back in order, waits the
// planned time after each entry (less when the field is cleared first), reports the stage's
// progress every frame and declares the win once the plan is done and no enemy is left. Squads
// enter as their grids draw them, lane by lane from behind the single enemies' line, slimes
// always come in pairs, and each lane keeps a drawing order so that later enemies stand in front
// of earlier ones.
//
// A lesson has no plan: the skill's fixed set of enemies walks in, stops once the farthest of
// them is close enough, and the finger shows the player what to do until every enemy is dead.
// A hit sets the stopped enemies walking again. A lesson cannot be lost; it ends by winning.
class SpawnManager final : public engine::Behaviour, public engine::Singleton<SpawnManager> {
public:
    static constexpr int kLaneCount = 5;
    // The pooled template of an enemy kind: "enemy" and the kind's number in two digits.
    static std::string EnemyTemplateName(int enemyID);
    // How far apart the drawing orders of two enemies of one lane are.
    static constexpr int kOrderStep = 20;
    // Of a slime pair, the upper one is drawn behind everything else in its lane, the lower one
    // in front.
    static constexpr int kPairSortingY = 1000;
    static constexpr float kPairOffsetY = 0.2f;
    // Squads line up from here back, one unit apart (wider with stones in them).
    static constexpr float kSquadX = 8.6f;
    static constexpr float kSquadColumn = 1;
    static constexpr float kStoneSquadColumn = 1.5f;
    // How often a finished plan looks again for a clear field.
    static constexpr float kClearFieldCheck = 0.5f;
    // Where a lesson's farthest enemy stops the walk-in, unless its own attack line comes first.
    static constexpr float kTeachWaitDistance = 5.5f;
    // The fire lesson lets its enemies come all the way to their attack line.
    static constexpr float kFireWaitDistance = -1000;
    // The spot the slow-down lesson asks the field to be put on.
    static constexpr engine::Vector3 kSlowDownSpot{-1, 0, 0};
    // From the last enemy's death to the lesson's win.
    static constexpr float kTeachEndDelay = 1;

    SpawnManager()
        : Singleton(Claim::Later) {}

    std::array<int, kLaneCount> order_list{};
    int objcetIDCount = 0;
    // The enemies of this stage so far, by kind number less one.
    std::array<int, kEnemyTypeCount> spawnedByKind{};
    // The interface's finger, which the interface root keeps.
    engine::Handle<UIFinger> uiFinger;
    float waitDistance = kTeachWaitDistance;
    // What the lesson does right after the player used a skill.
    std::function<void()> onUseSkill;
    // A skill was used since the finger was last shown.
    bool isUseSkill = false;
    engine::Handle<Enemy> firstEnemy;

    void OnStageStart();
    void OnStageStart_Teach();
    void SpawnEnemyNormal(int enemyID, int layer, float posX);
    Enemy* SpawnEnemy(int enemyID, int layer, float YOffset, float x);
    void SpawnEnemySquad(const std::vector<int>& enemyIDs, const std::string& squadID, int layer,
                         float posX);
    int GetLayerFront(int layer);

private:
    void Awake() override;
    void Start() override;

    void ResetCounters();
    engine::Routine Coroutine_SpawnEnemy();
    void Spawn(const SpawnInfo& entry);
    void ReportProgress(float passed, float totalTime) const;

    // The lessons, in SpawnManagerTeach.cpp.
    engine::Routine TeachMain(Eu_SkillName skill);
    engine::Routine SpawnEnemy(Eu_SkillName skill);
    engine::Routine Teach_Arrow();
    engine::Routine Teach_ImmCommon2(Eu_SkillName skill);
    engine::Routine Teach_AppCommon1(Eu_SkillName skill);
    engine::Routine Teach_Laser();
    engine::Routine Teach_FingerSlash();
    engine::Routine Teach_BladeStome();
    engine::Routine Teach_Fire();
    engine::Routine Teach_SlownDown();
    engine::Routine Teach_ArcaneWall();
    engine::Routine RunTeaching(Eu_SkillName skill);
    // An immediate skill's lesson: the finger on its button, and `afterUse` right after each use.
    engine::Routine TeachImmediate(Eu_SkillName skill, std::function<void()> afterUse);
    // An aimed skill's lesson: the finger drags from its button to the first enemy, or to the
    // one nearest the wall once the first is dead.
    engine::Routine TeachAimed(Eu_SkillName skill, std::function<void()> afterUse);
    engine::Routine OnTeachEnd();
    void OnUseSkill(Eu_SkillName skill);
    void OnEnemyGetDamage();
    void ListenToLesson(bool listen);
    // A gem charged, the finger shown anew by `showFinger`, the last use forgotten.
    void OfferSkill(const std::function<void()>& showFinger);
    // Once the last use is over and a gem is charged again, the finger shows it again.
    void OfferAgainWhenReady(const std::function<void()>& showFinger);
    void ShowAimedAtFront(Eu_SkillName skill);
    void ShowAimedAtNearest(Eu_SkillName skill);
    bool HasWalkedIn(const Enemy& tracked) const;
    UIFinger* Finger() const;
};

} // namespace td
