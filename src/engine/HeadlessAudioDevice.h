#pragma once

#include "engine/AudioDevice.h"
#include "engine/Clock.h"

#include <string>
#include <vector>

namespace engine {

// The audio device of the headless runner and the tests: nothing sounds, every play is noted
// with when it happened, so a test can hear what a player would have heard.
class HeadlessAudioDevice final : public AudioDevice {
public:
    struct Play {
        std::string clip;
        float volume;
        long long frame;
        // Game time since start, and the wall clock, when the play began.
        double time;
        Clock::WallTime wallTime;
    };

    void PlayOneShot(const AudioClip& clip, float volume) override;

    // Every play so far, oldest first.
    const std::vector<Play>& Plays() const { return plays; }

private:
    std::vector<Play> plays;
};

} // namespace engine
