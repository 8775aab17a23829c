/*
 * Turns the resource listing of a folder into clips, in the order the listing gives.
 */
#include "engine/AudioClip.h"

#include "engine/Resources.h"

namespace engine {

AudioClip::AudioClip(std::string clipName, std::filesystem::path clipPath)
    : name(std::move(clipName))
    , path(std::move(clipPath)) {}

std::vector<AudioClip> AudioClip::LoadFolder(const Resources& resources, std::string_view folder) {
    std::vector<AudioClip> clips;
    for (Resources::Asset& asset : resources.ListFolder(folder, {".ogg", ".wav"})) {
        // Name and path are moved, as the listed asset is not used again.
        clips.emplace_back(std::move(asset.name), std::move(asset.path));
    }
    return clips;
}

} // namespace engine
