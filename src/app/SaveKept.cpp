/*
 * Turns a fault the preference store has recorded into a CannotStart that names the file and the
 * reason. Open gathers the log lines written while the store opens, checks the store, and only
 * then replays them, so a refusal throws before a held line is printed. Check returns quietly
 * while the store has no fault and can be called again after later writes.
 */
#include "app/SaveKept.h"

#include "app/CannotStart.h"
#include "engine/Log.h"

#include <fmt/format.h>

#include <optional>
#include <vector>

namespace td {

namespace {

struct HeldLine {
    std::string message;
    engine::LogType type;
};

void Replay(const HeldLine& line) {
    switch (line.type) {
    case engine::LogType::Message:
        engine::Log::Message(line.message);
        break;
    case engine::LogType::Warning:
        engine::Log::Warning(line.message);
        break;
    default:
        engine::Log::Error(line.message);
    }
}

} // namespace

std::unique_ptr<engine::SqlitePreferenceStore> SaveKept::Open(const std::filesystem::path& folder,
                                                              Purpose purpose) {
    std::vector<HeldLine> held;
    std::unique_ptr<engine::SqlitePreferenceStore> store;
    {
        // The store is opened before the game's log exists; its lines wait here meanwhile.
        std::optional<engine::Log> holding;
        // With a log already in place nothing is held: the lines go straight to it and the replay
        // below has nothing to do.
        if (!engine::Log::Instance()) {
            holding.emplace(
                [&held](const std::string& message, const std::string&, engine::LogType type) {
                    held.push_back({message, type});
                });
        }
        store = engine::SqlitePreferenceStore::OpenInFolder(folder, purpose);
    }
    // The temporary log is gone by now, so the replay can't feed held again; a throw here drops
    // the held lines.
    Check(*store);
    for (const HeldLine& line : held) Replay(line);
    return store;
}

void SaveKept::Check(const engine::PreferenceStore& store) {
    if (const engine::PreferenceStore::Fault* fault = store.FirstFault()) {
        throw CannotStart(Line(*fault));
    }
}

std::string SaveKept::Line(const engine::PreferenceStore::Fault& fault) {
    const char* what = fault.kind == engine::PreferenceStore::Fault::Kind::CannotOpen
                           ? "cannot be opened"
                           : "cannot be written";
    return fmt::format("the save {} {}: {}", fault.where, what, fault.why);
}

} // namespace td
