#pragma once

namespace engine {

class ComponentRegistry;

// The engine's own component types under the names templates and scenes use for them
// ("SpriteRenderer", "Camera", ...). Every registry starts with them.
class EngineComponents final {
public:
    static void RegisterAll(ComponentRegistry& registry);
};

} // namespace engine
