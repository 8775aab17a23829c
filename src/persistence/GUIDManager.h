#pragma once

#include "engine/Singleton.h"

#include <string>

namespace td {

class SaveData;

// The install's identifier, the user id analytics reports under. It is made at the player's
// privacy consent, not before, and kept in the save; deleting the save deletes it, so the next
// consent makes a new one.
class GUIDManager final : public engine::Singleton<GUIDManager> {
public:
    // Takes the stored identifier, or makes and stores a new one when there is none.
    explicit GUIDManager(SaveData& save);

    std::string GUID;

    // A random version-4 identifier from the system's cryptographic source, as 32 lowercase
    // hexadecimal digits in groups of 8-4-4-4-12: "3f2b8c1e-7d4a-4b9e-a1c2-5e6f7a8b9c0d".
    static std::string NewGuid();
};

} // namespace td
