#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Behaviour;
class Canvas;
class CanvasGroup;
class FieldVisitor;
class GameObject;
class Graphic;
class LayoutController;
class RectTransform;
class Renderer;
class Scene;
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

    // Reads the data files its settings name (an armature, an animation controller) into the
    // scene's libraries, where waking reads them from later. Templates are checked this way as
    // they load, so a broken file stops start-up instead of the stage that first shows it.
    virtual void ReadDataFiles(Scene&) const {}

    // What animation clips may key on this component, by property name ("color.a", "Alpha"):
    // a number, or a text such as a sprite's name. A component answers false, or nothing, for a
    // property it does not have, and the clip then leaves it alone.
    virtual bool SetAnimatedFloat(std::string_view /*property*/, float /*value*/) { return false; }
    virtual std::optional<float> AnimatedFloat(std::string_view /*property*/) const {
        return std::nullopt;
    }
    virtual bool SetAnimatedText(std::string_view /*property*/, const std::string& /*value*/) {
        return false;
    }

    // What a frame's picture is taken from, told apart without a cast: every component of the
    // scene is asked once a frame. Null for a component that draws nothing.
    virtual const Renderer* AsRenderer() const { return nullptr; }
    virtual Graphic* AsGraphic() { return nullptr; }
    // What the scene's passes run, told apart the same way: objects coming out of a pool are
    // walked for them.
    virtual Behaviour* AsBehaviour() { return nullptr; }
    // What a canvas's layout pass needs of every node of its tree, once a frame.
    virtual RectTransform* AsRectTransform() { return nullptr; }
    virtual const Canvas* AsCanvas() const { return nullptr; }
    virtual LayoutController* AsLayoutController() { return nullptr; }
    // Asked of every node above each graphic drawn or hit.
    virtual const CanvasGroup* AsCanvasGroup() const { return nullptr; }

private:
    friend class GameObject;
    GameObject* owner = nullptr;
};

} // namespace engine
