/*
 * Draws a scene with SDL's software renderer and returns that frame's pixels.
 */
#include "gamesupport/OffscreenScreen.h"

#include "engine/Frame.h"
#include "engine/sdl/SdlFont.h"

#include <cstdlib>

namespace support {

OffscreenScreen::OffscreenScreen()
    : device(window, engine::SdlFont::Locate(std::nullopt),
             engine::SdlRenderDevice::Kind::Software) {}

bool OffscreenScreen::UseDriversInMemory() {
    return setenv("SDL_VIDEODRIVER", "offscreen", 1) == 0 &&
           setenv("SDL_AUDIODRIVER", "dummy", 1) == 0;
}

engine::Capture OffscreenScreen::Draw(engine::Scene& scene) {
    // The capture is requested before Present, so that LastCapture holds the frame presented here.
    device.CaptureNextFrame();
    device.Present(engine::Frame::Of(scene));
    return *device.LastCapture();
}

} // namespace support
