/*
 * Resolves children by path, logging a miss and returning null, and funnels the clicks of wired
 * buttons into the one virtual OnButtonClick.
 */
#include "ui/UIElement.h"

#include "engine/Button.h"
#include "engine/Log.h"

namespace td {

engine::GameObject* UIElement::Child(std::string_view path) const {
    engine::GameObject* child = GetGameObject().Find(path);
    if (!child) {
        engine::Log::Error(GetGameObject().Name() + " has no child " + std::string(path));
    }
    return child;
}

engine::Button* UIElement::ChildButton(std::string_view path) {
    engine::Button* button = ChildComponent<engine::Button>(path);
    if (!button) return nullptr;
    // Copied into the handler, so clicks send the name the button had when it was wired.
    const std::string key = button->GetGameObject().Name();
    button->onClick.Add([this, key] { OnButtonClick(key); });
    return button;
}

} // namespace td
