/*
 * Counts each presented frame and replaces the item counts with that frame's own.
 */
#include "engine/HeadlessRenderDevice.h"

#include "engine/Frame.h"

namespace engine {

void HeadlessRenderDevice::Present(const Frame& frame) {
    ++framesPresented;
    lastWorldItems = frame.World().Items().size();
    lastInterfaceItems = frame.InterfaceItemCount();
}

} // namespace engine
