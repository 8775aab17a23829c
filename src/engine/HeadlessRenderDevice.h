#pragma once

#include "engine/RenderDevice.h"

#include <cstddef>

namespace engine {

// The render device of the headless runner and the tests: nothing is drawn, but it counts the
// frames it is given and what the last one held, so a run can tell that the battle and the
// interface are on the screen. A run that reads nothing of the picture (a stage run, a plan)
// asks for frames without it, which then hold nothing.
class HeadlessRenderDevice final : public RenderDevice {
public:
    enum class Picture { Wanted, Unwanted };

    explicit HeadlessRenderDevice(Picture picture = Picture::Wanted)
        : wantsFrames(picture == Picture::Wanted) {}

    void Present(const Frame& frame) override;
    bool WantsFrames() const override { return wantsFrames; }
    // For whoever weighs a frame both ways on one game (the benchmarks).
    void SetPicture(Picture picture) { wantsFrames = picture == Picture::Wanted; }

    long long FramesPresented() const { return framesPresented; }
    // What the last frame drew of the world, and of all its canvases together.
    std::size_t LastWorldItems() const { return lastWorldItems; }
    std::size_t LastInterfaceItems() const { return lastInterfaceItems; }

private:
    bool wantsFrames;
    long long framesPresented = 0;
    std::size_t lastWorldItems = 0;
    std::size_t lastInterfaceItems = 0;
};

} // namespace engine
