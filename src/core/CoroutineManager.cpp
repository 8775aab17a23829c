/*
 * Looks up the routine host and, when there is none, adds one to the scene before looking again.
 */
#include "core/CoroutineManager.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace td {

CoroutineManager* CoroutineManager::Instance() {
    if (!Singleton::Instance()) {
        engine::Scene::Instance()
            ->CreateObject("CoroutineManager")
            .AddComponent<CoroutineManager>();
    }
    return Singleton::Instance();
}

} // namespace td
