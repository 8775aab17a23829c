#pragma once

#include "engine/DataError.h"
#include "engine/GameObject.h"

#include <string>
#include <string_view>

namespace td {

// The parts a scene object of the battle finds below itself by path when it is made. A part
// that is missing is a broken template, so it stops start-up with a message naming the owner
// and the path rather than failing in the middle of a stage.
struct RequiredPart {
    static engine::GameObject& Child(const engine::GameObject& owner, std::string_view ownerName,
                                     std::string_view path) {
        engine::GameObject* child = owner.Find(path);
        if (!child) {
            throw engine::DataError(std::string(ownerName) + " has no \"" + std::string(path) +
                                    "\"");
        }
        return *child;
    }

    template <class T>
    static T& Component(const engine::GameObject& owner, std::string_view ownerName,
                        std::string_view path) {
        T* component = Child(owner, ownerName, path).GetComponent<T>();
        if (!component) {
            throw engine::DataError(std::string(ownerName) + "'s \"" + std::string(path) +
                                    "\" lacks a component");
        }
        return *component;
    }
};

} // namespace td
