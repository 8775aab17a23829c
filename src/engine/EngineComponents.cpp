#include "engine/EngineComponents.h"

#include "engine/Animator.h"
#include "engine/Armature.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/SpriteRenderer.h"
#include "engine/TrailRenderer.h"

namespace engine {

void EngineComponents::RegisterAll(ComponentRegistry& registry) {
    registry.Register<Animator>("Animator");
    registry.Register<Armature>("Armature");
    registry.Register<AudioSource>("AudioSource");
    registry.Register<Camera>("Camera");
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<TrailRenderer>("TrailRenderer");
}

} // namespace engine
