/*
 * Turns keys into names and back through one table, whose names must follow the order of Key.
 */
#include "engine/Key.h"

#include "engine/EnumNames.h"

namespace engine {

namespace {
constexpr EnumNames<Key, kKeyCount> kKeyNames({"Space", "P", "F"});
} // namespace

std::string_view KeyName(Key key) {
    return kKeyNames.NameOf(key);
}

std::optional<Key> ParseKey(std::string_view name) {
    return kKeyNames.Parse(name);
}

} // namespace engine
