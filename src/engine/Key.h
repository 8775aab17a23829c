#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The keyboard keys the front ends report, for buttons that answer a key as well as a tap.
enum class Key {
    Space,
    P,
    F,
};

inline constexpr int kKeyCount = 3;

// The key's name as templates write it: "Space", "P", "F".
std::string_view KeyName(Key key);
std::optional<Key> ParseKey(std::string_view name);

} // namespace engine
