#pragma once

#include "engine/PreferenceStore.h"
#include "engine/SqlitePreferenceStore.h"

#include <filesystem>
#include <memory>
#include <string>

namespace td {

// The command line plays only on a save that keeps what it is told, since a run whose progress
// is thrown away without a word looks like a run that counted: a save whose file could not be
// opened is refused before the first frame, and one that loses a write stops the run at the end
// of that frame. A save in memory, which keeps nothing by design, is never refused.
class SaveKept final {
public:
    using Purpose = engine::SqlitePreferenceStore::Purpose;

    // The store in `folder`; throws CannotStart, naming the file and why, when it cannot serve
    // for `purpose`. The store's own lines about that fault are left out then: the one line says
    // it all. Lines about a healthy store (a damaged file set aside) still go to the log.
    static std::unique_ptr<engine::SqlitePreferenceStore> Open(const std::filesystem::path& folder,
                                                               Purpose purpose);
    // Throws CannotStart, naming the save's file and why, once `store` has lost what it was told.
    static void Check(const engine::PreferenceStore& store);
    // "the save FILE cannot be written: WHY", as the command line says it.
    static std::string Line(const engine::PreferenceStore::Fault& fault);
};

} // namespace td
