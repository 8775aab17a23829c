#pragma once

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"

namespace engine {
class Camera;
}

namespace td {

// The battle camera's fit and zoom. The field is laid out for the design screen's 1334:750;
// a narrower screen gets a camera that shows more height, so the whole width of the field stays
// in view. When the main menu opens the camera eases in by a tenth, and out again when it
// closes, in 0.3 s whatever the fitted size.
//
// It sits on the main camera's object. It claims its instance in Awake: checking a template
// makes throwaway copies.
class CameraManager final : public engine::Behaviour, public engine::Singleton<CameraManager> {
public:
    // Width over height of the screen the battle is laid out for, 1334:750.
    static constexpr float kDesignAspect = 1.7786666f;
    // A zoom in divides the fitted size by this.
    static constexpr float kZoomFactor = 1.1f;
    static constexpr float kZoomSeconds = 0.3f;

    CameraManager()
        : Singleton(Claim::Later) {}

    // Fits the camera to the device's screen; the resolution window calls it once after start-up.
    void ResolutionAdaptor();
    // Eases in (`value` below 0) or back out to the fitted size.
    void Zoom(int value);

    // The size the running zooms move toward, and how fast, in size units per second.
    float TargetSize = 0;
    float Speed = 0;

private:
    void Awake() override;

    void FitSpeedToSize();
    engine::Routine DoZoom();

    // A component of its own object, found in Awake: it lives exactly as long as this one.
    engine::Camera* camera = nullptr;
    const float standardSize = 3.75f;
    // The fitted size, the standard one until ResolutionAdaptor runs.
    float size = standardSize;
};

} // namespace td
