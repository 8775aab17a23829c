#include "engine/WholeNumberRange.h"

#include <fmt/format.h>

#include <charconv>

namespace engine {

std::string WholeNumberRange::Describe() const {
    // Up to the int's own end is no bound anyone set, and its ten digits say nothing to a player;
    // the full range of an int is still said, as it is what the value may be.
    if (most == kIntMost && least != kIntLeast)
        return fmt::format("a whole number from {} up", least);
    return fmt::format("a whole number from {} to {}", least, most);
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
