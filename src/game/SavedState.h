#pragma once

#include "balance/ConfigManager.h"
#include "persistence/SaveData.h"
#include "persistence/TestVer.h"

namespace engine {
class PreferenceStore;
class Random;
} // namespace engine

namespace td {

// What the game knows before anything else runs: the install's test group, the balance tables
// and the save store, made in the one order in which the save's defaults can see the other
// two. The boot and the command line's save commands both open the save through it, so both
// see the same defaults.
class SavedState final {
public:
    SavedState(engine::PreferenceStore& store, engine::Random& random);
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    TestVer testVer;
    ConfigManager configManager;
    SaveData saveData;
};

} // namespace td
