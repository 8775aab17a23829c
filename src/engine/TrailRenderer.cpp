#include "engine/TrailRenderer.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace engine {

void TrailRenderer::Fields(FieldVisitor& fields) {
    Renderer::Fields(fields);
    fields("time", time)("width", width)("color", color)("emitting", emitting);
}

void TrailRenderer::Record() {
    const double now = Time::TimeSinceStart();
    // Frame steps do not add up exactly; a point that is `time` old to a hair is not too old.
    while (!points.empty() && now - points.front().time > time + Time::kTolerance) {
        points.pop_front();
    }
    if (emitting) points.push_back({GetTransform().Position(), now});
}

void TrailRenderer::RecordAll(const Scene& scene) {
    for (std::size_t index = 0; index < scene.RootCount(); ++index) {
        for (TrailRenderer* trail :
             scene.Root(index)->GetComponentsInChildren<TrailRenderer>(false)) {
            if (trail->enabled) trail->Record();
        }
    }
}

} // namespace engine
