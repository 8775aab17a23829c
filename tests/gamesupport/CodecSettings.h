#pragma once

#include "engine/Resources.h"
#include "persistence/Deployment.h"

namespace support {

// The build's own codec settings, from the data folder, for a test that encodes or decodes
// without a whole game (or before one boots).
class CodecSettings final {
public:
    CodecSettings()
        : resources(engine::Resources::LocateDataFolder(std::nullopt))
        , deployment(resources) {}

private:
    engine::Resources resources;
    td::Deployment deployment;
};

} // namespace support
