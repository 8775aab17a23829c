/*
 * Maps points between the screen and the world for an orthographic camera, and finds the scene's
 * main one. Enabled cameras enter a list held as a scene service and leave it when disabled, and
 * the lookup searches that list. Both conversions use the same centre and half extents, so one
 * undoes the other.
 */
#include "engine/Camera.h"

#include "engine/Application.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// The enabled cameras of a scene, in the order they came on.
struct Cameras {
    // Not owned: a camera has to be taken out before it is destroyed, or its pointer would dangle.
    std::vector<Camera*> enabled;
};

Cameras* SceneCameras() {
    Scene* scene = Scene::Instance();
    return scene ? &scene->Service<Cameras>() : nullptr;
}

struct ScreenExtent {
    float width;
    float height;
};

// A camera fills the live application's screen; there is always one where a camera is seen.
ScreenExtent Screen() {
    const Application& application = *Application::Instance();
    return {static_cast<float>(application.ScreenWidth()),
            static_cast<float>(application.ScreenHeight())};
}

} // namespace

Camera* Camera::Main() {
    Cameras* cameras = SceneCameras();
    if (!cameras) return nullptr;
    // With several main cameras enabled, the one that came on first wins.
    const auto found = std::find_if(cameras->enabled.begin(), cameras->enabled.end(),
                                    [](const Camera* camera) { return camera->main; });
    return found == cameras->enabled.end() ? nullptr : *found;
}

void Camera::Fields(FieldVisitor& fields) {
    fields("orthographicSize", orthographicSize)("main", main);
}

void Camera::OnEnable() {
    if (Cameras* cameras = SceneCameras()) cameras->enabled.push_back(this);
}

void Camera::OnDisable() {
    if (Cameras* cameras = SceneCameras()) std::erase(cameras->enabled, this);
}

float Camera::Aspect() const {
    const ScreenExtent screen = Screen();
    // A screen without height counts as square, which avoids a division by zero.
    return screen.height > 0 ? screen.width / screen.height : 1;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const ScreenExtent size = Screen();
    const Vector3 centre = GetTransform().Position();
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * Aspect();
    // The screen fraction 0 to 1 becomes -1 to 1 around the centre. On an 800 by 600 screen with
    // size 5, half the width is 6.67, so x 600 gives 0.5 and lands 3.33 right of the centre.
    return {centre.x + (screen.x / size.width * 2 - 1) * halfWidth,
            centre.y + (screen.y / size.height * 2 - 1) * halfHeight, centre.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const ScreenExtent size = Screen();
    const Vector3 centre = GetTransform().Position();
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * Aspect();
    return {((world.x - centre.x) / halfWidth + 1) / 2 * size.width,
            ((world.y - centre.y) / halfHeight + 1) / 2 * size.height, world.z - centre.z};
}

} // namespace engine
