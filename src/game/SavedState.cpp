/*
 * Builds the members in their declared order, since later ones take earlier ones.
 */
#include "game/SavedState.h"

namespace td {

SavedState::SavedState(engine::PreferenceStore& store, engine::Random& random)
    : testVer(store, random)
    , configManager(testVer.Version, random)
    , saveData(store, testVer.Version, configManager, random) {}

} // namespace td
