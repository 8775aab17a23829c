#pragma once

#include <string>

namespace engine {

// Where, inside the data folder, the assets the engine looks up by name live. A folder left
// empty holds nothing, for a program (or a test) that has no such assets.
struct AssetFolders {
    std::string sprites;
    std::string materials;
};

} // namespace engine
