#include "engine/TrailRenderer.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"

#include <vector>

namespace engine {

namespace {

// The trails made while a scene lives, in the order they were made.
struct Trails {
    std::vector<TrailRenderer*> made;
};

} // namespace

TrailRenderer::TrailRenderer()
    : Renderer(Kind::Trail) {
    if (Scene* scene = Scene::Instance()) scene->Service<Trails>().made.push_back(this);
}

// A scene being torn down has let go of its instance first, and takes its list with it.
TrailRenderer::~TrailRenderer() {
    if (Scene* scene = Scene::Instance()) std::erase(scene->Service<Trails>().made, this);
}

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

void TrailRenderer::RecordAll(Scene& scene) {
    for (TrailRenderer* trail : scene.Service<Trails>().made) {
        if (trail->IsDrawn()) trail->Record();
    }
}

// Components made to check a template are never attached.
bool TrailRenderer::IsDrawn() const {
    return IsAttached() && enabled && GetGameObject().ActiveInHierarchy();
}

} // namespace engine
