#pragma once

#include "engine/Routine.h"

namespace engine {
class PreferenceStore;
} // namespace engine

namespace td {

// Tells the player once a run, at the top of the screen and in their language, that this
// session's progress is not being kept: the save's file could not be opened, or a write did not
// reach it. Play goes on, as it would on a phone with a full disk; the log has the file and why.
class SaveLostTip final {
public:
    static constexpr const char* kTextID = "saveNotKept";

    // Waits for the store's first fault and shows the tip; ends once it has. The language table
    // must be loaded; `store` outlives the scene that hosts the routine.
    static engine::Routine WatchStore(const engine::PreferenceStore* store);
};

} // namespace td
