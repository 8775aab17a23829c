#pragma once

#include "engine/AudioDevice.h"
#include "engine/Clock.h"
#include "engine/RingBuffer.h"

#include <cstddef>
#include <string>

namespace engine {

// The audio device of the headless runner and the tests: nothing sounds, every play is noted
// with when it happened, so a test can hear what a player would have heard. Only the newest
// kKeptPlays are kept, so that a headless run of days does not fill the memory with sounds.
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

    using PlayList = RingBuffer<Play>;

    static constexpr std::size_t kKeptPlays = 10000;

    // Room for every play it keeps from the start, so that noting one never allocates.
    HeadlessAudioDevice() { plays.reserve(kKeptPlays); }

    void PlayOneShot(const AudioClip& clip, float volume) override;

    // The newest plays, oldest first.
    const PlayList& Plays() const { return plays; }
    // Every play of the run, kept or not.
    long long PlayCount() const { return playCount; }

private:
    PlayList plays;
    long long playCount = 0;
};

} // namespace engine
