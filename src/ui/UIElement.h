#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

#include <string>
#include <string_view>

namespace engine {
class Button;
}

namespace td {

// What windows and the widgets inside them share: their children are found once by path below
// their root, and every button found is wired to OnButtonClick with the button's own name (the
// last part of its path), which the element then compares against.
class UIElement : public engine::Behaviour {
protected:
    // Finds the element's child widgets and wires its buttons; overrides call this first.
    virtual void UIGetComponent() {}
    // One-time set-up once the children are found.
    virtual void OnInit() {}
    virtual void OnButtonClick(const std::string& /*btnKey*/) {}

    // The child at `path` below the root; null, with an error in the log, when there is none.
    engine::GameObject* Child(std::string_view path) const;
    template <class C> C* ChildComponent(std::string_view path) const {
        engine::GameObject* child = Child(path);
        return child ? child->GetComponent<C>() : nullptr;
    }
    // The button at `path`, its clicks sent to OnButtonClick with its own name.
    engine::Button* ChildButton(std::string_view path);
};

} // namespace td
