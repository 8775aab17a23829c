#pragma once

#include "engine/Behaviour.h"

#include <functional>

namespace td {

// Passes an animation's event on to whoever set the callback: the crossbow's release frame to
// the tower that spawns the volley, the menu's opening to the menu, the end of a toast to the
// toast. With no callback set the event is simply dropped.
class AniEvent final : public engine::Behaviour {
public:
    std::function<void()> AniEventCallback;

    void TriggerAniEvent();

    bool ReceiveAnimationEvent(std::string_view method,
                               const std::optional<std::string>& key) override;
};

} // namespace td
