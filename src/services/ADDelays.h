#pragma once

#include "engine/Handle.h"

#include <functional>

namespace engine {
class GameObject;
}

namespace td {

// The timers of the ad sources and units, on the game's delay manager. A cancel reaches the
// delay manager only at its next merge, so a task already due may still run once after it: each
// task here runs only while the ad interface's object lives, and a torn-down interface is never
// called back.
class ADDelays final {
public:
    explicit ADDelays(const engine::GameObject& hostObject);

    // Cancels the task `id` names, if any, and schedules `task` after `seconds` under a new id.
    void Restart(int& id, float seconds, std::function<void()> task) const;
    // Cancels the task `id` names, if any; `id` names none afterwards.
    static void Cancel(int& id);

private:
    engine::Handle<const engine::GameObject> host;
};

} // namespace td
