#include "core/CoroutineManager.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace td {

namespace {

CoroutineManager* instance = nullptr;

void Forget(const CoroutineManager* host) {
    if (instance == host) instance = nullptr;
}

} // namespace

CoroutineManager::CoroutineManager() {
    instance = this;
}

// The scene tears its objects down without running OnDestroy, so the pointer is let go here too.
CoroutineManager::~CoroutineManager() {
    Forget(this);
}

void CoroutineManager::OnDestroy() {
    Forget(this);
}

CoroutineManager* CoroutineManager::Instance() {
    if (!instance) {
        engine::Scene::Instance()
            ->CreateObject("CoroutineManager")
            .AddComponent<CoroutineManager>();
    }
    return instance;
}

} // namespace td
