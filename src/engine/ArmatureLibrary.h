#pragma once

#include "engine/ArmatureData.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Scene;

// The armature files the scene's armatures show, each read once: every slime on the field shares
// one copy of "Armature/slime". A scene service, so a new scene reads the files afresh.
class ArmatureLibrary final {
public:
    static ArmatureLibrary& Of(Scene& scene);

    // The file at `path` under the data folder of the live Resources, named without its
    // extension ("Armature/slime") or with it ("Armature/slime.json"). Throws DataError naming
    // the file and the place when it cannot be read; a file that failed is read again when next
    // asked for. The data stays where it is as long as the scene lives.
    const ArmatureData& Get(std::string_view path);

private:
    std::map<std::string, ArmatureData, std::less<>> loaded;
};

} // namespace engine
