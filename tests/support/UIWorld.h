#pragma once

#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "support/TestProgram.h"
#include "support/TestWorld.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace support {

// An object's description: its name, components and children, as templates write them. The
// lists are vectors, not JSON values: a braced list of one JSON value is that value itself to
// some compilers and a list of it to others.
nlohmann::json Node(const std::string& name, const std::vector<nlohmann::json>& components,
                    const std::vector<nlohmann::json>& children = {});
// A rect transform's description: `size` large, at `at` from the middle of its parent.
nlohmann::json Rect(engine::Vector3 at, engine::Vector3 size);

// A test world with an interface: the canvas "UIRoot" seen through its camera "UICamera" on the
// test program's design screen, so that the canvas is 1334 x 750 units, one per screen pixel,
// with its origin at the middle of the screen. Tests build widgets under it from JSON, as templates
// would, and drive the pointer frame by frame in the canvas's units.
class UIWorld {
public:
    UIWorld();

    TestWorld& World() { return world; }
    SceneRunner& Runner() { return world.GetRunner(); }
    engine::GameObject& Root() { return *root; }
    engine::Canvas& GetCanvas() { return *root->GetComponent<engine::Canvas>(); }

    // Builds `description` under the canvas (or `parent`) and lays the canvas out at once.
    engine::GameObject& Build(const nlohmann::json& description,
                              engine::GameObject* parent = nullptr);
    // An object below the canvas by path; fails the test when there is none.
    engine::GameObject& Find(std::string_view path);
    template <class T> T& Get(std::string_view path) { return *Find(path).GetComponent<T>(); }

    // The screen pixel over a point of the canvas.
    static engine::Vector3 Screen(engine::Vector3 canvasPoint);

    // One frame each: the pointer goes down, moves (still down) or comes up there.
    void Press(engine::Vector3 canvasPoint);
    void MoveTo(engine::Vector3 canvasPoint);
    void Release(engine::Vector3 canvasPoint);
    void Tap(engine::Vector3 canvasPoint);
    // One frame after the pointer was set `held` or not at that point.
    void Frame(engine::Vector3 canvasPoint, bool held);
    engine::Input& GetInput() { return input; }

private:
    // Made first, so that the canvas is laid out on its screen; a test that wants another makes
    // its own application after the world.
    engine::Application device{TestProgram()};
    TestWorld world;
    engine::Input input;
    engine::GameObject* root = nullptr;
};

} // namespace support
