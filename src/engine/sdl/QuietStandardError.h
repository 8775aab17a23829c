#pragma once

namespace engine {

// While alive, whatever is written to standard error goes nowhere. SDL's drivers probe for a
// display and a sound card through libraries that report every failed probe on the terminal
// (ALSA without a sound card, Wayland without a session); the failure itself comes back through
// SDL's error and is told to the player in one line of our own, so the probes are run inside
// one of these. Kept to start-up only: nothing else runs at the same time.
class QuietStandardError final {
public:
    QuietStandardError();
    ~QuietStandardError();

    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    // Standard error as it was, or -1 when it could not be set aside (and was left alone).
    int saved = -1;
};

} // namespace engine
