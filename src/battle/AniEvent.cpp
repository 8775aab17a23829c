/*
 * Hands the animation event named TriggerAniEvent to one stored callback, and reports any other
 * name as not handled.
 */
#include "battle/AniEvent.h"

namespace td {

void AniEvent::TriggerAniEvent() {
    if (AniEventCallback) AniEventCallback();
}

bool AniEvent::ReceiveAnimationEvent(std::string_view method,
                                     const std::optional<std::string>& /*key*/) {
    if (method != "TriggerAniEvent") return false;
    TriggerAniEvent();
    return true;
}

} // namespace td
