/*
 * Polls the pointer once per frame and passes touches on to the three delegate lists, converting
 * the position only when the matching list has listeners.
 */
#include "battle/InputManager.h"

#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"

namespace td {

void InputManager::Awake() {
    ClaimInstance();
}

void InputManager::Update() {
    const engine::Input& input = *engine::Input::Instance();
    const bool pressed = input.PointerPressedThisFrame();
    const bool held = input.PointerHeld();
    // One point and one interface test serve both lists; when both conditions hold, OnDown fires
    // before OnDownUpdate.
    if ((pressed && !OnDown.IsEmpty()) || (held && !OnDownUpdate.IsEmpty())) {
        engine::Vector3 point = PointerOnField();
        point.z = 0;
        const bool isPointerOverUI = engine::EventSystem::Current().IsPointerOverUI();
        if (pressed) OnDown.Invoke(point, isPointerOverUI);
        if (held) OnDownUpdate.Invoke(point, isPointerOverUI);
    }
    if (input.PointerReleasedThisFrame() && !OnUp.IsEmpty()) OnUp.Invoke(PointerOnField());
}

engine::Vector3 InputManager::PointerOnField() {
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Vector3 screen = engine::Input::Instance()->PointerPosition();
    // Without a main camera the raw screen position is returned.
    return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

} // namespace td
