#pragma once

#include "engine/Product.h"

namespace support {

// The program the engine's own tests run as. Its design screen is the one their pictures and
// points are worked out on: 1334 x 750 pixels, which a UI camera 375 units high shows as one
// unit a pixel.
inline engine::Product TestProgram() {
    return {.name = "enginetest", .version = "0.0.7-test", .designSize = {1334, 750}};
}

} // namespace support
