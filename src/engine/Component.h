#pragma once

namespace engine {

class FieldVisitor;
class GameObject;
class Transform;

// A part attached to a scene object. Its settings come from templates through `Fields`; the
// object it sits on is known from the moment it is attached, never in its constructor.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& GetGameObject() const { return *owner; }
    // False while a builder is still filling in the component's settings.
    bool IsAttached() const { return owner != nullptr; }
    Transform& GetTransform() const;

    // The settings a template may give and a copy carries over.
    virtual void Fields(FieldVisitor&) {}

private:
    friend class GameObject;
    GameObject* owner = nullptr;
};

} // namespace engine
