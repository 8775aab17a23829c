/*
 * Plays clips through SDL_mixer from a cache of chunks keyed by file path. The constructor tries
 * to open the sound once, and the outcome decides whether later plays do anything. A play finds or
 * loads its chunk, takes a free channel and then sets that channel's volume.
 */
#include "engine/sdl/SdlAudioDevice.h"

#include "engine/AudioClip.h"
#include "engine/Log.h"
#include "engine/sdl/QuietStandardError.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;

// SDL's drivers that play to no speaker: silence, or a file. Their thread sleeps a buffer's length
// at a time, and closing the sound waits for it to wake, which would hold up every exit for
// sound no one hears.
bool PlaysToNoSpeaker(std::string_view driver) {
    return driver == "dummy" || driver == "disk";
}

} // namespace

SdlAudioDevice::SdlAudioDevice() {
    if (const std::optional<std::string> why = Open()) {
        Log::Warning(fmt::format("no sound device ({}); playing without sound", *why));
        return;
    }
    Mix_AllocateChannels(kChannels);
    open = true;
}

std::optional<std::string> SdlAudioDevice::Open() {
    // Lives until this function returns, so it covers the mixer's start as well as SDL's.
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    if (const std::string_view driver = SDL_GetCurrentAudioDriver(); PlaysToNoSpeaker(driver)) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fmt::format("SDL's {} driver plays to no speaker", driver);
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
        // Copied before the shutdown calls below, which may replace the error text.
        std::string why = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return why;
    }
    return std::nullopt;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!open) return;
    // Channels stop before their chunks are freed, and the chunks go while the mixer is still
    // open.
    Mix_HaltChannel(-1);
    chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::PlayOneShot(const AudioClip& clip, float volume) {
    if (!open) return;
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) return;
    // A channel keeps the volume of its previous play, so each play sets its own; 0.5 becomes 64
    // of 128.
    Mix_Volume(channel,
               static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

Mix_Chunk* SdlAudioDevice::ChunkOf(const AudioClip& clip) {
    auto found = chunks.find(clip.Path());
    if (found != chunks.end()) return found->second.get();
    ChunkPtr chunk(Mix_LoadWAV(clip.Path().c_str()), Mix_FreeChunk);
    if (!chunk) {
        Log::Warning(fmt::format("sound \"{}\" is not played: {} does not load: {}", clip.Name(),
                                 clip.Path().string(), Mix_GetError()));
    }
    // A failed load is stored as null, so later plays find it and neither retry the file nor warn
    // again.
    return chunks.emplace(clip.Path(), std::move(chunk)).first->second.get();
}

} // namespace engine
