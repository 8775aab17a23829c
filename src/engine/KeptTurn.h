#pragma once

#include "engine/Turn.h"

#include <bit>
#include <cstdint>

namespace engine {

// A turn kept with the angle it was worked out for: asked again for the same angle, to the bit,
// it costs no cosine or sine. Most things that move in a frame keep their angle.
class KeptTurn final {
public:
    const Turn& For(float angle) {
        if (std::bit_cast<std::uint32_t>(angle) != std::bit_cast<std::uint32_t>(degrees)) {
            turn = Turn::Of(angle);
            degrees = angle;
        }
        return turn;
    }

private:
    float degrees = 0;
    Turn turn;
};

} // namespace engine
