/*
 * Averages two corners of the button's world rectangle and projects that point to the screen
 * through the interface camera.
 */
#include "app/ButtonOnScreen.h"

#include "engine/Camera.h"
#include "engine/RectTransform.h"
#include "ui/UILayer.h"

namespace td {

engine::Vector3 ButtonOnScreen(const engine::GameObject& button) {
    const auto corners = engine::RectTransform::WorldCornersOf(button);
    return UILayer::Instance()->UICamera->WorldToScreenPoint((corners[0] + corners[2]) / 2);
}

} // namespace td
