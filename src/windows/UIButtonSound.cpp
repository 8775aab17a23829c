/*
 * Hooks a click handler onto the Button of the same object on waking, and the handler plays the
 * sound set in the field. A missing button is reported at Awake, a missing sound only on a click.
 */
#include "windows/UIButtonSound.h"

#include "battle/SFXManager.h"
#include "engine/Button.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace td {

void UIButtonSound::Fields(engine::FieldVisitor& fields) {
    fields("eu_SFX", eu_SFX, SFXNames());
}

void UIButtonSound::Awake() {
    engine::Button* button = GetGameObject().GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error(kNoButton + PathUpward());
        return;
    }
    button->onClick.Add([this] { OnClick(); });
}

void UIButtonSound::OnClick() const {
    if (eu_SFX == Eu_SFX::Default) {
        engine::Log::Error(kNoSound + PathUpward());
        return;
    }
    SFXManager::Instance()->PlaySound(eu_SFX, false);
}

// The path runs from the object outward: a button Yes inside Box inside Window gives
// "Yes/Box/Window". It ends at the root or after kPathDepth ancestors, whichever comes first.
std::string UIButtonSound::PathUpward() const {
    std::string path = GetGameObject().Name();
    const engine::GameObject* ancestor = GetGameObject().Parent();
    for (int step = 0; ancestor && step < kPathDepth; ++step, ancestor = ancestor->Parent()) {
        path += "/" + ancestor->Name();
    }
    return path;
}

} // namespace td
