#include "engine/Behaviour.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

void Behaviour::SetEnabled(bool enable) {
    if (enabled == enable) return;
    enabled = enable;
    if (IsAttached()) GetGameObject().GetScene().RefreshLife(*this);
}

bool Behaviour::IsActiveAndEnabled() const {
    return enableNotified;
}

RoutineId Behaviour::StartCoroutine(Routine routine) {
    // A routine on an inactive object would never be stepped; saying so beats a silent hang.
    if (!GetGameObject().ActiveInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" +
                   GetGameObject().Name() + "' is inactive");
        return 0;
    }
    return routines.Start(std::move(routine));
}

} // namespace engine
