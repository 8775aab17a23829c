/*
 * Keeps the entries in a hash map, which has no order of its own, and numbers each key as it is
 * added so that Keys can sort by that number.
 */
#include "engine/MemoryPreferenceStore.h"

#include <algorithm>
#include <utility>

namespace engine {

MemoryPreferenceStore::MemoryPreferenceStore(const PreferenceStore& original) {
    for (const std::string& key : original.Keys()) SetString(key, original.GetString(key));
}

void MemoryPreferenceStore::SetString(const std::string& key, const std::string& value) {
    // An existing key keeps its number: setting a, b, then a again still lists a, b. A key deleted
    // and set again gets a new number and goes last.
    const auto [slot, added] = slots.try_emplace(key, Slot{value, nextOrder});
    if (added) {
        ++nextOrder;
    } else {
        slot->second.value = value;
    }
}

std::string MemoryPreferenceStore::GetString(const std::string& key) const {
    const auto slot = slots.find(key);
    // A missing key reads like one set to empty text; HasKey tells them apart.
    return slot == slots.end() ? std::string() : slot->second.value;
}

bool MemoryPreferenceStore::HasKey(const std::string& key) const {
    return slots.contains(key);
}

void MemoryPreferenceStore::DeleteKey(const std::string& key) {
    slots.erase(key);
}

std::vector<std::string> MemoryPreferenceStore::Keys() const {
    std::vector<std::pair<std::uint64_t, const std::string*>> ordered;
    ordered.reserve(slots.size());
    for (const auto& [key, slot] : slots) ordered.emplace_back(slot.order, &key);
    std::ranges::sort(ordered, {}, &std::pair<std::uint64_t, const std::string*>::first);

    std::vector<std::string> keys;
    keys.reserve(ordered.size());
    for (const auto& entry : ordered) keys.push_back(*entry.second);
    return keys;
}

} // namespace engine
