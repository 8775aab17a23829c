#pragma once

#include "engine/Behaviour.h"
#include "engine/Singleton.h"

namespace td {

// The host of the routines of plain objects (windows, the ad manager, the channel adaptor),
// which have no scene object to run them on. It has no state and no steps of its own; its
// routines are stepped with every other host's in the default order, by creation order.
class CoroutineManager final : public engine::Behaviour,
                               public engine::Singleton<CoroutineManager> {
public:
    // The host of the live scene, made on first use as the scene object "CoroutineManager".
    // There must be a live scene.
    static CoroutineManager* Instance();
};

} // namespace td
