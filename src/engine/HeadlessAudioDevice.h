#pragma once

#include "engine/AudioDevice.h"
#include "engine/Clock.h"
#include "engine/RingBuffer.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace engine {

// The audio device of the headless runner and the tests: nothing sounds, every play is noted
// with when it happened, so a test can hear what a player would have heard. Only the newest
// kKeptPlays are kept, so that a headless run of days does not fill the memory with sounds.
class HeadlessAudioDevice final : public AudioDevice {
public:
    // Clip names are short; a longer one is kept cut to this many bytes, so that noting a play
    // never allocates, whatever the clip is called.
    static constexpr std::size_t kClipNameRoom = 47;

    struct Play {
        std::array<char, kClipNameRoom + 1> clipName{};
        std::size_t clipNameLength = 0;
        float volume;
        long long frame;
        // Game time since start, and the wall clock, when the play began.
        double time;
        Clock::WallTime wallTime;

        std::string_view Clip() const { return {clipName.data(), clipNameLength}; }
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
