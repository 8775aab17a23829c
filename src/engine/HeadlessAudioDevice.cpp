/*
 * Notes each play in a list that drops its oldest entry once full, while the count of plays goes
 * on.
 */
#include "engine/HeadlessAudioDevice.h"

#include "engine/AudioClip.h"
#include "engine/Time.h"

#include <algorithm>

namespace engine {

void HeadlessAudioDevice::PlayOneShot(const AudioClip& clip, float volume) {
    ++playCount;
    if (plays.size() == kKeptPlays) plays.pop_front();
    Play play{.volume = volume,
              .frame = Time::FrameCount(),
              .time = Time::TimeSinceStart(),
              .wallTime = Time::Now()};
    const std::string_view name = clip.Name();
    // The length is kept beside the bytes, so Clip() needs no terminator to find the end.
    play.clipNameLength = std::min(name.size(), kClipNameRoom);
    std::copy_n(name.begin(), play.clipNameLength, play.clipName.begin());
    plays.push_back(play);
}

} // namespace engine
