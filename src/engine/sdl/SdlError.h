#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// The desktop front end could not get something it cannot play without: a display, a window, a
// renderer, the font. The message is the one line start-up prints, with SDL's own reason.
class SdlError final : public std::runtime_error {
public:
    explicit SdlError(const std::string& what)
        : std::runtime_error(what) {}
};

} // namespace engine
