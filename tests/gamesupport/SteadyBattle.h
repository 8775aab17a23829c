#pragma once

#include "core/Eu_EnemyType.h"
#include "game/Game.h"

#include <array>
#include <cstddef>
#include <vector>

namespace engine {
class HeadlessRenderDevice;
}

namespace td {
class Enemy;
class EnemyManager;
class NormalArrow;
} // namespace td

namespace support {

// A running stage held at one size for as long as it is stepped, so that every frame does the
// same work: `enemies` walking enemies of the game's own kinds over the five lanes and `arrows`
// crossbow arrows flying right from the wall. An enemy that dies or comes near its attack line
// is replaced by a fresh one of its kind from the pool at the right edge of its lane, and an arrow
// that ends is shot again, so neither count ever changes and no enemy reaches the wall. Hitting
// arrows fly along the lanes and strike; scanning arrows fly a lane's width above the top lane and
// below the bottom one, beyond every enemy's reach, so each still tests every enemy but none is
// ever struck. The game is headless, on an in-memory store and a simulated clock, and it is the
// only one alive while the battle lives.
class SteadyBattle final {
public:
    enum class Arrows { Hit, Scan };

    struct Size {
        int enemies = 0;
        int arrows = 0;
    };

    // Splitters and bombers are left out: a splitter leaves two slimes behind, and in a crowd
    // a bomber's blast sets off a chain that empties whole lanes at once, so neither would let
    // the field keep its size from frame to frame. The first kind is the stage plan's one enemy,
    // so it is no slime, which plans send in pairs.
    static constexpr std::array kKinds = {td::Eu_EnemyType::tree,  td::Eu_EnemyType::slm,
                                          td::Eu_EnemyType::wolf,  td::Eu_EnemyType::dragon,
                                          td::Eu_EnemyType::stone, td::Eu_EnemyType::lancer,
                                          td::Eu_EnemyType::ninja, td::Eu_EnemyType::arrow};
    // How close to its attack line an enemy may come before it is replaced.
    static constexpr float kLineMargin = 0.5f;
    // How far beyond the outer lanes scanning arrows fly: more than any enemy's radius and an
    // arrow's reach together.
    static constexpr float kScanClearance = 1;
    // Each arrow ends at its first strike.
    static constexpr int kHitsPerArrow = 1;

    SteadyBattle(Size size, Arrows arrows);

    // One whole frame, as the front ends step it, and then the field kept at its size.
    void StepFrame();
    void StepFrames(int count);
    // One whole frame as a headless run steps it: its device wants no picture and gets none.
    void StepHeadlessFrame();
    // The frame's logic alone: the engine's bookkeeping and the scene's passes as the engine's
    // own frame runs them before it takes the picture, and then the field kept at its size.
    void StepLogic();
    // The rest of the frame: the picture it ends on, handed to the headless device.
    void ShowFrame();

    // Enemies struck down since the battle began; those replaced at their line are not counted.
    long long Kills() const;
    // Whether any enemy alive has lost hit points.
    bool AnyEnemyHurt() const;
    // Arrows in flight and enemies alive right now.
    std::size_t ArrowsInFlight() const;
    std::size_t EnemiesAlive() const;

private:
    static td::EnemyManager& Registry();

    static td::Eu_EnemyType KindOf(std::size_t slot);
    static int LaneOf(std::size_t slot);

    void StartStage();
    void FillPools();
    void KeepSize();
    td::Enemy& Spawn(std::size_t slot);
    void ReshootEndedArrows();
    td::NormalArrow& Shoot(std::size_t slot);
    float RowOf(std::size_t slot) const;

    Arrows mode;
    // The game's own, which it owns; made before the game, which takes it.
    engine::HeadlessRenderDevice* device = nullptr;
    td::Game game;
    std::vector<td::Enemy*> enemiesOnField;
    std::vector<td::NormalArrow*> arrowsInFlight;
    long long replacedAtLine = 0;
};

} // namespace support
