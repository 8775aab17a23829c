#pragma once

#include "engine/Resources.h"
#include "game/BattleTables.h"
#include "gamesupport/SaveFixture.h"
#include "persistence/Eu_FX.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace td {
class ConfigManager;
struct SpawnInfo;
} // namespace td

namespace support {

// The balance rules on their own: the save (on an in-memory store), the balance tables and the
// game's shipped enemy and skill tables, as the boot makes them, with no scene to run.
class BalanceFixture final {
public:
    explicit BalanceFixture(std::uint64_t seed = 1);

    td::SaveData& Save() { return save.Save(); }
    td::ConfigManager& Config();
    SaveFixture& Saved() { return save; }

    // Several save values at once, written quietly: a test's set-up announces nothing and takes
    // no gem-level step.
    void Set(const std::vector<std::pair<td::Eu_FX, int>>& values);

    // Starts a normal stage as the stage cycle does: the skill records, the reward draw, the
    // plan.
    const std::vector<td::SpawnInfo>& StartStage();

private:
    SaveFixture save;
    engine::Resources resources;
    std::optional<td::BattleTables> tables;
};

} // namespace support
