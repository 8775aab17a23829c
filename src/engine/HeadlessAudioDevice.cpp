#include "engine/HeadlessAudioDevice.h"

#include "engine/AudioClip.h"
#include "engine/Time.h"

namespace engine {

void HeadlessAudioDevice::PlayOneShot(const AudioClip& clip, float volume) {
    ++playCount;
    if (plays.size() == kKeptPlays) plays.pop_front();
    plays.push_back({clip.Name(), volume, Time::FrameCount(), Time::TimeSinceStart(), Time::Now()});
}

} // namespace engine
