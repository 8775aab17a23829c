#pragma once

#include "balance/SpawnInfo.h"
#include "battle/Tower.h"
#include "core/Eu_EnemyType.h"
#include "core/Eu_ResName.h"
#include "engine/Vector3.h"
#include "gamesupport/GameFixture.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace td {
class Bullet_Base;
class Enemy;
class EnemyManager;
} // namespace td

namespace support {

// A logged-in game on the field of a normal stage, with a full wall and nothing spawned, where
// a test puts the enemies it needs. The boot has settled: no window is over the field.
class BattleFixture {
public:
    static constexpr double kSettleTime = 1;

    struct Options {
        int level = 2;
        std::uint64_t seed = 1;
        // Further save values, as the player's progress would have left them.
        std::map<td::Eu_FX, std::string> saved;
        // What the simulated ad networks answer ("[network.]key=value,...").
        std::string adChanges;
    };

    BattleFixture()
        : BattleFixture(Options{}) {}
    explicit BattleFixture(Options options);

    GameFixture& Game() { return game; }
    td::EnemyManager& Registry();

    // One enemy of `kind` in `lane` at `at`, through the spawn director (a slime comes alone).
    td::Enemy& Spawn(td::Eu_EnemyType kind, engine::Vector3 at, int lane = 2);
    // A projectile from the tower, moved to `at` and turned to `angle` degrees.
    template <class T> T& Launch(td::Eu_ResName resource, engine::Vector3 at, float angle = 0) {
        T& bullet = *td::Tower::Instance()->SpawnBullet<T>(resource);
        Place(bullet, at, angle);
        return bullet;
    }
    // The enemies alive, in the registry's order.
    std::vector<td::Enemy*> Alive();
    // Plays `plan` as a normal stage's spawn plan, from now.
    void PlayPlan(std::vector<td::SpawnInfo> plan);
    // Kills the enemy with one plain arrow, as a shot that finishes it would.
    void Kill(td::Enemy& enemy);
    void KillAll();
    // Game time since the boot, in seconds.
    double Now();

    void StepFrames(int count) { game.StepFrames(count); }
    void StepSeconds(double seconds) { game.StepSeconds(seconds); }

private:
    static void Place(td::Bullet_Base& bullet, engine::Vector3 at, float angle);

    GameFixture game;
};

// A single enemy of one kind in one lane, followed by a wait of `coolDownTime` seconds.
td::SpawnInfo Single(td::Eu_EnemyType kind, int lane, float coolDownTime);

} // namespace support
