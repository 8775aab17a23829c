#include "core/EventManagerCounter.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace td {

namespace {

EventManagerCounter* FoundIn(engine::Scene& scene) {
    engine::GameObject* object = scene.Find(EventManagerCounter::kObjectName);
    return object ? object->GetComponent<EventManagerCounter>() : nullptr;
}

} // namespace

// The counter this scene already has (when another scene took over while the first still
// lives, the instance names the other scene's), or a new one.
EventManagerCounter* EventManagerCounter::Instance() {
    engine::Scene* scene = engine::Scene::Instance();
    if (!scene) return nullptr;
    EventManagerCounter* counter = Singleton::Instance();
    if (counter && &counter->GetGameObject().GetScene() == scene) return counter;
    counter = FoundIn(*scene);
    if (!counter) return scene->CreateObject(kObjectName).AddComponent<EventManagerCounter>();
    counter->ClaimInstance();
    return counter;
}

bool EventManagerCounter::IsDeadLoop() {
    ++fireCount;
    return fireCount >= kDeadLoopFires;
}

void EventManagerCounter::Update() {
    fireCount = 0;
}

} // namespace td
