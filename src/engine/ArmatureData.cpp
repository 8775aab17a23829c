/*
 * Finds bones, slots and animations by name with a linear scan, giving an index for the first two
 * and a pointer for an animation.
 */
#include "engine/ArmatureData.h"

#include <algorithm>

namespace engine {

namespace {

template <class Item>
std::optional<std::size_t> IndexNamed(const std::vector<Item>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Item::name);
    if (found == items.end()) return std::nullopt;
    return static_cast<std::size_t>(found - items.begin());
}

} // namespace

const ArmatureData::Animation* ArmatureData::FindAnimation(std::string_view name) const {
    const std::optional<std::size_t> index = IndexNamed(animations, name);
    // Points into `animations`, so it dangles once that vector reallocates or is destroyed.
    return index ? &animations[*index] : nullptr;
}

std::optional<std::size_t> ArmatureData::FindBone(std::string_view name) const {
    return IndexNamed(bones, name);
}

std::optional<std::size_t> ArmatureData::FindSlot(std::string_view name) const {
    return IndexNamed(slots, name);
}

} // namespace engine
