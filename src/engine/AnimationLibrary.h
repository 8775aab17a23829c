#pragma once

#include "engine/AnimatorController.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

// The animation controllers and clips of the data folder, each read the first time an animator
// asks for it and then shared by every animator of the scene; a pool of fifty enemies reads its
// controller once. One lives in each scene (Scene::Service), so a new scene reads afresh.
class AnimationLibrary final {
public:
    // By data path ("Animation/UI_Window"), from the live Resources. A file that cannot be read,
    // or is wrong, throws DataError naming it; nothing is kept of it, so the next ask tries again.
    std::shared_ptr<const AnimatorController> Controller(const std::string& path);
    std::shared_ptr<const AnimationClip> Clip(const std::string& path);

private:
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers;
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips;
};

} // namespace engine
