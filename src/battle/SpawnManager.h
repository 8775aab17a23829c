#pragma once

#include "balance/SpawnInfo.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Singleton.h"

#include <array>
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
class SpawnManager final : public engine::Behaviour, public engine::Singleton<SpawnManager> {
public:
    static constexpr int kLaneCount = 5;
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

    SpawnManager()
        : Singleton(Claim::Later) {}

    std::array<int, kLaneCount> order_list{};
    int objcetIDCount = 0;
    // The interface's finger, which the interface root keeps.
    engine::Handle<UIFinger> uiFinger;

    void OnStageStart();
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
};

} // namespace td
