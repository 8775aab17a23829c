#pragma once

#include "engine/sdl/Capture.h"
#include "engine/sdl/SdlRenderDevice.h"
#include "engine/sdl/SdlSystem.h"
#include "engine/sdl/SdlWindow.h"
#include "support/TestProgram.h"

namespace engine {
class Scene;
}

namespace support {

// The desktop renderer drawing into SDL's screen in memory with its software renderer, and no
// sound, so a test sees the real pixels of a frame on any machine, display or not.
class OffscreenScreen final {
public:
    OffscreenScreen();

    engine::SdlWindow& Window() { return window; }
    engine::SdlRenderDevice& Device() { return device; }
    // Presents what the scene shows now and reads it back.
    engine::Capture Draw(engine::Scene& scene);

private:
    // Set before SDL starts, whatever the test was run with.
    static bool UseDriversInMemory();

    bool inMemory = UseDriversInMemory();
    engine::SdlSystem system{engine::SdlSystem::Video::Offscreen};
    engine::SdlWindow window{TestProgram()};
    engine::SdlRenderDevice device;
};

} // namespace support
