#pragma once

namespace engine {

class Frame;

// Where frames go: the desktop window, or a tally for the headless runner and the tests. The
// engine owns one for the whole game and hands it every frame once the frame is done.
class RenderDevice {
public:
    RenderDevice() = default;
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;
    virtual ~RenderDevice() = default;

    // Shows the frame; it is only lent for the call.
    virtual void Present(const Frame& frame) = 0;

    // Whether the frames it is given should hold their picture. Taking the picture costs more
    // than the rest of a headless frame, so a device that shows nothing says no and is given
    // empty frames.
    virtual bool WantsFrames() const { return true; }
};

} // namespace engine
