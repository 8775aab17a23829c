#pragma once

#include "engine/Component.h"

namespace engine {

class AudioClip;

// Sounds an object makes. Each one-shot play is handed to the engine's audio device and runs to
// its end by itself, so plays started close together overlap instead of cutting each other off.
class AudioSource final : public Component {
public:
    // Silent when no audio device exists.
    void PlayOneShot(const AudioClip& clip, float volume);
};

} // namespace engine
