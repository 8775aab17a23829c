#include "services/ADDelays.h"

#include "core/DelayManager.h"
#include "engine/GameObject.h"

namespace td {

namespace {

// DelayManager hands out ids from 2 up, so 0 names no task.
constexpr int kNoTask = 0;

} // namespace

ADDelays::ADDelays(const engine::GameObject& hostObject)
    : host(hostObject) {}

void ADDelays::Restart(int& id, float seconds, std::function<void()> task) const {
    Cancel(id);
    id = DelayManager::Instance()->DelayToDo(seconds, [alive = host, task = std::move(task)] {
        if (alive.Get()) task();
    });
}

void ADDelays::Cancel(int& id) {
    if (id == kNoTask) return;
    DelayManager::Instance()->CancelDelay(id);
    id = kNoTask;
}

} // namespace td
