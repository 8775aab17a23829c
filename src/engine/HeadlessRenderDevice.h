#pragma once

#include "engine/RenderDevice.h"

#include <cstddef>

namespace engine {

// The render device of the headless runner and the tests: nothing is drawn, but it counts the
// frames it is given and what the last one held, so a run can tell that the battle and the
// interface are on the screen.
class HeadlessRenderDevice final : public RenderDevice {
public:
    void Present(const Frame& frame) override;

    long long FramesPresented() const { return framesPresented; }
    // What the last frame drew of the world, and of all its canvases together.
    std::size_t LastWorldItems() const { return lastWorldItems; }
    std::size_t LastInterfaceItems() const { return lastInterfaceItems; }

private:
    long long framesPresented = 0;
    std::size_t lastWorldItems = 0;
    std::size_t lastInterfaceItems = 0;
};

} // namespace engine
