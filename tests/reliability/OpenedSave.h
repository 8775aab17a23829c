#pragma once

#include "engine/Engine.h"
#include "game/SavedState.h"
#include "persistence/Deployment.h"

#include <filesystem>

namespace td {
class SaveData;
}

namespace reliability {

// The save in a folder, opened as `tdgame save --save-dir` opens it: an engine told the game's
// facts, over the SQLite store in that folder, the build's codec settings, then the test group,
// the balance tables and the save. Closing it closes the store.
class OpenedSave final {
public:
    // `executable` is a program beside whose data folder the game's data lies.
    OpenedSave(const std::filesystem::path& executable, const std::filesystem::path& folder);

    td::SaveData& Save();

private:
    engine::Engine engine;
    td::Deployment deployment;
    td::SavedState state;
};

} // namespace reliability
