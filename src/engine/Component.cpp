/*
 * Forwards to the owning object's transform, so the component must be attached first.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"

namespace engine {

Transform& Component::GetTransform() const {
    return owner->GetTransform();
}

} // namespace engine
