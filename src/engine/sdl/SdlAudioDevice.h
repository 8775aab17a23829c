#pragma once

#include "engine/AudioDevice.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct Mix_Chunk;

namespace engine {

// The speakers, through SDL_mixer: each sound file is decoded on its first play and kept, and
// plays overlap on a pool of channels. A machine without a sound device plays on in silence
// after one line in the log, and so does one whose SDL plays to no speaker (its dummy or disk
// driver); a sound file that does not load is reported once and stays quiet.
class SdlAudioDevice final : public AudioDevice {
public:
    // Enough for a volley of arrow hits over the enemies' cries; a play beyond that is dropped.
    static constexpr int kChannels = 32;

    SdlAudioDevice();
    ~SdlAudioDevice() override;

    void PlayOneShot(const AudioClip& clip, float volume) override;

    bool IsSilent() const { return !open; }

private:
    using ChunkPtr = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    // Starts SDL's sound and the mixer on the first driver that opens; says why when none does.
    static std::optional<std::string> Open();
    Mix_Chunk* ChunkOf(const AudioClip& clip);

    bool open = false;
    std::map<std::filesystem::path, ChunkPtr> chunks;
};

} // namespace engine
