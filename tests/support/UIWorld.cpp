/*
 * Builds a canvas with its camera from JSON, hangs widgets below it and plays the pointer to them.
 * Every pointer method comes down to Frame, which turns the canvas point into a screen pixel,
 * updates the input and runs one scene frame. A Tap therefore takes two frames, one down and one
 * up.
 */
#include "support/UIWorld.h"

#include "engine/ObjectBuilder.h"

#include <gtest/gtest.h>

namespace support {

namespace {

// An orthographic size is half the height seen: 375 shows 750 units, the height of the design
// screen.
const nlohmann::json kRoot = nlohmann::json::parse(R"({
    "name": "UIRoot",
    "components": [{"type": "Canvas", "camera": "UICamera"}],
    "children": [
        {"name": "UICamera", "position": [0, 0, -100],
         "components": [{"type": "Camera", "orthographicSize": 375}]}
    ]
})");

} // namespace

UIWorld::UIWorld()
    : root(&engine::ObjectBuilder(world.GetScene(), "UIRoot.json").Build(kRoot)) {}

engine::GameObject& UIWorld::Build(const nlohmann::json& description, engine::GameObject* parent) {
    engine::GameObject& built = engine::ObjectBuilder(world.GetScene(), "widget.json")
                                    .Build(description, parent ? parent : root);
    GetCanvas().Refresh();
    return built;
}

engine::GameObject& UIWorld::Find(std::string_view path) {
    engine::GameObject* found = root->Find(path);
    if (!found) ADD_FAILURE() << "no object at " << path;
    // ADD_FAILURE lets the test run on, so the root is returned to keep the reference valid.
    return found ? *found : *root;
}

nlohmann::json Node(const std::string& name, const std::vector<nlohmann::json>& components,
                    const std::vector<nlohmann::json>& children) {
    return {{"name", name}, {"components", components}, {"children", children}};
}

nlohmann::json Rect(engine::Vector3 at, engine::Vector3 size) {
    return {{"type", "RectTransform"},
            {"anchoredPosition", {at.x, at.y}},
            {"sizeDelta", {size.x, size.y}}};
}

engine::Vector3 UIWorld::Screen(engine::Vector3 canvasPoint) {
    // Half of 1334 x 750 is added: canvas point (0, 0) becomes pixel (667, 375), and (-667, -375)
    // becomes (0, 0).
    return {canvasPoint.x + 667, canvasPoint.y + 375};
}

void UIWorld::Press(engine::Vector3 canvasPoint) {
    Frame(canvasPoint, true);
}

void UIWorld::MoveTo(engine::Vector3 canvasPoint) {
    Frame(canvasPoint, true);
}

void UIWorld::Release(engine::Vector3 canvasPoint) {
    Frame(canvasPoint, false);
}

void UIWorld::Tap(engine::Vector3 canvasPoint) {
    Press(canvasPoint);
    Release(canvasPoint);
}

void UIWorld::Frame(engine::Vector3 canvasPoint, bool held) {
    // The pointer is set before the input begins its frame, and the scene steps last, so widgets
    // react to this position in the same frame.
    input.SetPointer(Screen(canvasPoint), held);
    input.BeginFrame();
    world.GetRunner().StepFrame();
}

} // namespace support
