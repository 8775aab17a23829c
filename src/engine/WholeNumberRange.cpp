#include "engine/WholeNumberRange.h"

#include <fmt/format.h>

#include <charconv>

namespace engine {

std::string WholeNumberRange::Describe() const {
    // The int's own bounds are no bound a player set: a key takes any number its type holds.
    const bool fromLeast = least != kIntLeast;
    const bool toMost = most != kIntMost;
    if (fromLeast && toMost) return fmt::format("a whole number from {} to {}", least, most);
    if (fromLeast) return fmt::format("a whole number from {} up", least);
    if (toMost) return fmt::format("a whole number up to {}", most);
    return "a whole number";
}

std::optional<std::int64_t> WholeNumberRange::Parse(std::string_view text) const {
    if (text.starts_with('+')) text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    if (!Contains(value)) return std::nullopt;
    return value;
}

} // namespace engine
