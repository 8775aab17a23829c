#pragma once

#include <stdexcept>
#include <string>

namespace td {

// Input a command cannot take although its arguments parsed: a text that does not decode, a
// save key that does not exist. The command line prints it as one line and exits 2, as for
// any other bad argument.
class BadInput final : public std::runtime_error {
public:
    explicit BadInput(const std::string& what)
        : std::runtime_error(what) {}
};

} // namespace td
