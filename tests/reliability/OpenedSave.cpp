/*
 * Builds an engine over the given save folder and sets up the game's saved state on it, after
 * which the save is reached through its shared instance.
 */
#include "reliability/OpenedSave.h"

#include "app/GameOptions.h"
#include "game/GameFacts.h"
#include "persistence/SaveData.h"

namespace reliability {

namespace {

engine::Engine::Setup SetupFor(const std::filesystem::path& executable,
                               const std::filesystem::path& folder) {
    td::GameOptions options(td::GameOptions::DefaultSave::Players);
    options.saveFolder = folder;
    options.CheckSaveFolder();
    return td::GameFacts::Told(options.HeadlessSetup(executable));
}

} // namespace

// The engine is declared first, so it is built before the two members that draw on it and
// destroyed after them.
OpenedSave::OpenedSave(const std::filesystem::path& executable, const std::filesystem::path& folder)
    : engine(SetupFor(executable, folder))
    , deployment(engine.GetResources())
    , state(engine.Store(), engine.GetRandom()) {}

td::SaveData& OpenedSave::Save() {
    return *td::SaveData::Instance();
}

} // namespace reliability
