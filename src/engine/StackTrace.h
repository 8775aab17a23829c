#pragma once

#include <string>

namespace engine {

// The call stack as text, one frame a line, for error reports that must say where a fault was.
class StackTrace final {
public:
    // The caller's stack; `skip` drops that many innermost frames besides this function.
    static std::string Current(int skip = 0);
};

} // namespace engine
