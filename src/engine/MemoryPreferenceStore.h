#pragma once

#include "engine/PreferenceStore.h"

#include <cstdint>
#include <unordered_map>

namespace engine {

// A store that lives and dies with the object: what the headless game and the tests use, so
// that no test reads or leaves a file. Keys come back in the order they were first set, like
// the store on disk, so a test sees the same order the player's save would have.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    MemoryPreferenceStore() = default;
    // Every entry of `original`, in its order, so that a run can change the copy freely and
    // leave the original as it was.
    explicit MemoryPreferenceStore(const PreferenceStore& original);

    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key) const override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void Flush() override {}
    std::vector<std::string> Keys() const override;

private:
    struct Slot {
        std::string value;
        std::uint64_t order;
    };

    std::unordered_map<std::string, Slot> slots;
    std::uint64_t nextOrder = 0;
};

} // namespace engine
