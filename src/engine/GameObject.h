#pragma once

#include "engine/Component.h"
#include "engine/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

// A named node of the scene: a transform, owned components and ordered children. It owns its
// children; the scene owns the top-level objects. Objects are made and destroyed only through
// the scene, and destruction waits for the end of the frame.
class GameObject final {
public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    Scene& GetScene() const { return scene; }
    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    // Destroyed itself or inside a destroyed object: either way it goes at the end of the frame.
    bool IsDestroyed() const;
    // A pointer that empties once the object is freed, for whoever keeps hold of the object
    // across frames (a tween moving it) and must see that it is gone before reaching it. It
    // never keeps the object alive.
    std::weak_ptr<GameObject> WeakPtr() { return lifetime; }
    std::weak_ptr<const GameObject> WeakPtr() const { return lifetime; }

    // Which use of the object this is. A pool taking an object back recycles it: it stays in
    // memory, but whoever takes it out next has another object, so handles taken before
    // (engine::Handle) stop reaching it and its children. Destroying it recycles it too, so a
    // handle need not look up the parents to see that it is gone.
    std::uint32_t Life() const { return life; }
    void Recycle();

    // Made at run time by a component of an object above it (an armature's bones and slots),
    // which makes it again in every copy: a description or copy of the object leaves it out,
    // or a pooled copy would carry two of everything.
    bool IsTransient() const { return transient; }
    void SetTransient(bool madeAtRunTime) { transient = madeAtRunTime; }

    GameObject* Parent() const { return parent; }
    // Moves the object under `newParent`, or to the top level when it is null. Keeping the
    // world position keeps where it stands, turns and how large it looks; otherwise its local
    // values are kept and it moves with its new parent.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return children.size(); }
    // Inline: the frame's drawing asks for every child of the scene every frame.
    GameObject* Child(std::size_t index) const {
        return index < children.size() ? children[index].get() : nullptr;
    }
    // A descendant by path of child names, "a/b/c", inactive objects included. Where names
    // repeat, the first child of that name that has the rest of the path is followed.
    GameObject* Find(std::string_view path) const;
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    template <class T> T* AddComponent();
    Component& AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    template <class T> T* GetComponent() const;
    // This object's and its descendants' components of a type, depth first in child order.
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive) const;
    template <class T> T* GetComponentInChildren(bool includeInactive) const;
    template <class T> T* GetComponentInParent() const;

private:
    friend class Scene;

    std::vector<std::unique_ptr<GameObject>>& SiblingList() const;
    // Out of its parent's (or the scene's) list, for putting back elsewhere.
    std::unique_ptr<GameObject> TakeFromSiblings();
    template <class T> void Collect(std::vector<T*>& found, bool includeInactive) const;

    Scene& scene;
    std::string name;
    Transform transform;
    GameObject* parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool destroyed = false;
    bool transient = false;
    std::uint32_t life = 0;
    // Owns nothing: it is there for the weak pointers it hands out, which empty when it goes
    // with the object.
    std::shared_ptr<GameObject> lifetime;
};

template <class T> T* GameObject::AddComponent() {
    return static_cast<T*>(&AddComponent(std::make_unique<T>()));
}

template <class T> T* GameObject::GetComponent() const {
    for (const auto& component : components) {
        if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    }
    return nullptr;
}

template <class T> void GameObject::Collect(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& component : components) {
        if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    }
    for (const auto& child : children) child->Collect(found, includeInactive);
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    Collect(found, includeInactive);
    return found;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    const std::vector<T*> found = GetComponentsInChildren<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->parent) {
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

} // namespace engine
