#pragma once

#include "engine/GameObject.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

// What a holder keeps, from one frame to the next, of a scene object it does not own or of a
// part of one (a component, an interface a component serves): it reaches the part only while
// the object is still the same live object. Once the object is destroyed (even before the end
// of the frame frees it) or recycled (back in a pool, so whoever takes it out next has another
// object at the same address), `Get` answers null for good. Both end the object's life number,
// so resolving reads that number and the weak lifetime and nothing else: it allocates nothing
// and walks nothing, so it may run every frame. A handle taken of an object already destroyed
// is empty.
template <class T> class Handle {
public:
    // An empty handle: resolves to nothing.
    Handle() = default;
    // A component of an object, or the object itself.
    explicit Handle(T& component) requires std::derived_from<std::remove_const_t<T>, Component>
        : Handle(component, component.GetGameObject()) {}
    explicit Handle(T& object) requires std::same_as<std::remove_const_t<T>, GameObject>
        : Handle(object, object) {}
    // Anything that lives and dies with the object `livesOn`.
    Handle(T& kept, const GameObject& livesOn)
        : part(livesOn.IsDestroyed() ? nullptr : &kept)
        , host(&livesOn)
        , hostAlive(livesOn.WeakPtr())
        , life(livesOn.Life()) {}

    // The part while its object is the same live object; null otherwise.
    T* Get() const {
        if (!part || hostAlive.expired() || host->Life() != life) return nullptr;
        return part;
    }
    // Whether the handle was taken of `candidate`, live or not: for finding it again in a list
    // without reaching into what may be gone.
    bool Names(const T& candidate) const { return part == &candidate; }

private:
    T* part = nullptr;
    const GameObject* host = nullptr;
    std::weak_ptr<const GameObject> hostAlive;
    std::uint32_t life = 0;
};

} // namespace engine
