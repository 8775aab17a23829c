#pragma once

#include "engine/Singleton.h"

namespace engine {

class AudioClip;

// Where sounds go: the speakers of the desktop front end, or a recording for the headless runner
// and the tests. The engine owns one for the whole game; audio sources hand it their plays.
class AudioDevice : public Singleton<AudioDevice> {
public:
    AudioDevice() = default;
    virtual ~AudioDevice() = default;

    // Starts one play of `clip` at `volume` (1 as recorded) alongside any still sounding.
    virtual void PlayOneShot(const AudioClip& clip, float volume) = 0;
};

} // namespace engine
