#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector3.h"

namespace engine {

// An orthographic camera looking down the z axis at the x/y plane, filling the whole screen:
// it shows `orthographicSize` world units above and below its centre, and as much to each side
// as the screen's aspect allows. The battle has one main camera; the interface has its own.
// Screen points are in pixels from the bottom left, as the pointer reports them.
class Camera final : public Behaviour {
public:
    float orthographicSize = 5;
    // The battle camera, the one Main() answers.
    bool main = false;

    // The enabled main camera of the scene on an active object; null when there is none.
    static Camera* Main();

    void Fields(FieldVisitor& fields) override;

    // Width over height of the screen it fills.
    float Aspect() const;
    // The world point under a screen point; z is the camera's own plus the point's z.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // The screen point of a world point; z is its distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
