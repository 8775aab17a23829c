#pragma once

#include <string>
#include <string_view>

namespace td {

// The codec under a second name, kept for the interface's side of the game: the same key, the
// same IV and the same results as Tool_RunTime, because it is Tool_RunTime.
class UIFX final {
public:
    static std::string ToFX(std::string_view rawString);
    static std::string FromFX(std::string_view encString);
};

} // namespace td
