#include "core/EventManagerCounter.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace td {

namespace {

EventManagerCounter* instance = nullptr;

// The counter this scene already has (when another scene took over while the first still
// lives, the pointer names the other scene's), or a new one.
EventManagerCounter* FindOrMake(engine::Scene& scene) {
    if (engine::GameObject* object = scene.Find(EventManagerCounter::kObjectName)) {
        if (auto* found = object->GetComponent<EventManagerCounter>()) return found;
    }
    engine::GameObject& object = scene.CreateObject(EventManagerCounter::kObjectName);
    return object.AddComponent<EventManagerCounter>();
}

} // namespace

// A scene tears its objects down without hooks, and a destroyed object goes at the end of its
// frame: either way this is the last word, so the pointer is cleared here and nowhere else.
EventManagerCounter::~EventManagerCounter() {
    if (instance == this) instance = nullptr;
}

EventManagerCounter* EventManagerCounter::Instance() {
    engine::Scene* scene = engine::Scene::Instance();
    if (!scene) return nullptr;
    if (!instance || &instance->GetGameObject().GetScene() != scene) instance = FindOrMake(*scene);
    return instance;
}

bool EventManagerCounter::IsDeadLoop() {
    ++fireCount;
    return fireCount >= kDeadLoopFires;
}

void EventManagerCounter::Update() { fireCount = 0; }

} // namespace td
