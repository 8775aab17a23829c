#include "engine/EngineComponents.h"

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/SpriteRenderer.h"

namespace engine {

void EngineComponents::RegisterAll(ComponentRegistry& registry) {
    registry.Register<Animator>("Animator");
    registry.Register<Camera>("Camera");
    registry.Register<SpriteRenderer>("SpriteRenderer");
}

} // namespace engine
