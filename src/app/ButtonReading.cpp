/*
 * Times how long the same button pointer keeps being passed in, so HasRead has to be polled, with
 * null too, to notice a change.
 */
#include "app/ButtonReading.h"

#include "engine/Engine.h"
#include "engine/Time.h"

namespace td {

ButtonReading::ButtonReading(engine::Engine& owner)
    : engine(owner) {}

bool ButtonReading::HasRead(const engine::GameObject* button) {
    if (button != seen) {
        seen = button;
        seenSince = Now();
    }
    return button && Now() - seenSince + engine::Time::kTolerance >= kReadingTime;
}

double ButtonReading::Now() const {
    return engine.GetClock().TimeSinceStart();
}

} // namespace td
