/*
 * Hands each play to the current audio device, or drops it when there is none.
 */
#include "engine/AudioSource.h"

#include "engine/AudioDevice.h"

namespace engine {

void AudioSource::PlayOneShot(const AudioClip& clip, float volume) {
    if (AudioDevice* device = AudioDevice::Instance()) device->PlayOneShot(clip, volume);
}

} // namespace engine
