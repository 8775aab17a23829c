#pragma once

#include "engine/Singleton.h"
#include "persistence/Eu_TestVer.h"

#include <optional>
#include <string>

namespace engine {
class PreferenceStore;
class Random;
} // namespace engine

namespace td {

// The install's test group: drawn once, uniformly among the seven, the first time the game
// runs, and kept for good. It lives outside the save's keys, so deleting the save keeps the
// install in the group it was measured in. Made first of all at boot, because the save's
// defaults depend on it.
class TestVer final : public engine::Singleton<TestVer> {
public:
    // Reads the stored group, or draws and stores one when there is none. A stored group that
    // cannot be read (damaged, or a number outside the seven) becomes no_welfare, stored.
    TestVer(engine::PreferenceStore& store, engine::Random& random);

    Eu_TestVer Version = Eu_TestVer::no_welfare;
    const std::string saveKey = "TestVer_543jk5hjk24";

private:
    // The group a stored value names; nothing when it names none.
    static std::optional<Eu_TestVer> Parse(const std::string& stored);
    void Keep(engine::PreferenceStore& store, const std::string& key, Eu_TestVer group);
};

} // namespace td
