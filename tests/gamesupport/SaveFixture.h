#pragma once

#include "engine/MemoryPreferenceStore.h"
#include "engine/Random.h"
#include "game/SavedState.h"
#include "gamesupport/CodecSettings.h"
#include "persistence/Eu_FX.h"
#include "support/SceneRunner.h"

#include <cstdint>
#include <optional>
#include <string>

namespace td {
class SaveData;
}

namespace support {

// The save store on its own, on an in-memory preference store, the way the boot opens it: test
// group, balance tables, save. A test may fill the store first, open the save, and "restart"
// to open it again on the same store, as the next run of the game would. A bare scene carries
// the event bus the save announces on, and the log is captured.
class SaveFixture final {
public:
    explicit SaveFixture(std::uint64_t seed = 1)
        : random(seed) {}

    engine::PreferenceStore& Store() { return store; }
    LogCapture& GetLog() { return runner.GetLog(); }

    // Opens the save, once more each call, as a new run would.
    td::SaveData& Open();
    td::SaveData& Save();

    // Writes a save value into the store encoded, as the save itself would.
    void Keep(td::Eu_FX key, const std::string& value);
    // The encoded preference key the save keeps `name` under.
    static std::string KeyOf(const std::string& name);
    std::string RawEntry(td::Eu_FX key) const;

private:
    SceneRunner runner;
    CodecSettings settings;
    engine::MemoryPreferenceStore store;
    engine::Random random;
    std::optional<td::SavedState> state;
};

} // namespace support
