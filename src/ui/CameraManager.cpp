#include "ui/CameraManager.h"

#include "engine/Camera.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

#include <cmath>

namespace td {

namespace {
// Steps of a frame's time do not add up exactly; a zoom that falls this little short of its
// target has reached it, so that 0.3 s of frames end it rather than one frame more.
constexpr float kNearEnough = 1e-4f;
} // namespace

void CameraManager::Awake() {
    camera = GetGameObject().GetComponent<engine::Camera>();
    if (!camera) throw engine::DataError("CameraManager: its object needs a Camera to steer");
    ClaimInstance();
    // A zoom before the fit still takes its 0.3 s.
    FitSpeedToSize();
}

void CameraManager::ResolutionAdaptor() {
    const float aspect = camera->Aspect();
    if (aspect < kDesignAspect) {
        size = kDesignAspect / aspect * standardSize;
        camera->orthographicSize = size;
    }
    FitSpeedToSize();
}

void CameraManager::FitSpeedToSize() {
    Speed = (size - size / kZoomFactor) / kZoomSeconds;
}

void CameraManager::Zoom(int value) {
    TargetSize = value < 0 ? size / kZoomFactor : size;
    if (camera->orthographicSize != TargetSize) StartCoroutine(DoZoom());
}

// Reads the target afresh every step, so that of two zooms running at once both end on the
// one asked for last.
engine::Routine CameraManager::DoZoom() {
    while (true) {
        const float step = Speed * engine::Time::DeltaTime();
        const float left = TargetSize - camera->orthographicSize;
        if (std::abs(left) <= step + kNearEnough) {
            camera->orthographicSize = TargetSize;
            co_return;
        }
        camera->orthographicSize += std::copysign(step, left);
        co_await engine::NextFrame{};
    }
}

} // namespace td
