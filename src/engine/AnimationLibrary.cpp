/*
 * Turns data paths into shared controllers and clips: a path is looked up in its map first, and
 * only on a miss loaded through the live Resources, parsed by an AnimationReader and stored.
 * Reading a controller calls back into Clip for the clips its states name, so one call can fill
 * both maps.
 */
#include "engine/AnimationLibrary.h"

#include "engine/AnimationReader.h"
#include "engine/DataError.h"
#include "engine/Resources.h"

namespace engine {

namespace {

// The file's content and its name for messages.
std::pair<nlohmann::json, std::string> Load(const std::string& path) {
    std::string file = path + ".json";
    const Resources* resources = Resources::Instance();
    if (!resources) throw DataError::InFile(file, "no data folder is open to read it from");
    return {resources->LoadJson(path), std::move(file)};
}

} // namespace

std::shared_ptr<const AnimatorController> AnimationLibrary::Controller(const std::string& path) {
    if (const auto found = controllers.find(path); found != controllers.end()) return found->second;
    const auto [content, file] = Load(path);
    const AnimationReader::ClipSource clipAt = [this](const std::string& clipPath) {
        return Clip(clipPath);
    };
    // Clip turns its own JSON faults into DataErrors, so a bad clip is reported under its own file
    // name and passes this catch untouched.
    try {
        auto controller = std::make_shared<const AnimatorController>(
            AnimationReader(file).Controller(content, clipAt));
        // Reached only when the whole controller was read; clips loaded before a failure stay in
        // their map.
        controllers.emplace(path, controller);
        return controller;
    } catch (const nlohmann::json::exception& error) {
        throw DataError::FromJsonFault(file, "", error);
    }
}

std::shared_ptr<const AnimationClip> AnimationLibrary::Clip(const std::string& path) {
    if (const auto found = clips.find(path); found != clips.end()) return found->second;
    const auto [content, file] = Load(path);
    try {
        auto clip = std::make_shared<const AnimationClip>(AnimationReader(file).Clip(content));
        clips.emplace(path, clip);
        return clip;
    } catch (const nlohmann::json::exception& error) {
        throw DataError::FromJsonFault(file, "", error);
    }
}

} // namespace engine
