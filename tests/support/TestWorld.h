#pragma once

#include "engine/Resources.h"
#include "support/SceneRunner.h"
#include "support/TempFolder.h"
#include "support/TestProgram.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string_view>

namespace support {

// A scene runner with a data folder of its own, read through the engine's Resources with the
// asset folders it is given, and a component registry that knows Probe. The folder starts empty and
// is removed afterwards, so a test sees exactly the files it wrote.
class TestWorld {
public:
    explicit TestWorld(engine::AssetFolders assets = TestAssets());

    SceneRunner& GetRunner() { return runner; }
    engine::Scene& GetScene() { return runner.GetScene(); }
    const engine::Resources& GetResources() const { return resources; }
    const std::filesystem::path& Root() const { return folder.Path(); }

    // Writes `text` to `relative` under the data folder, making its folders.
    void Write(const std::filesystem::path& relative, std::string_view text) const;
    void WriteJson(const std::filesystem::path& relative, const nlohmann::json& json) const;

private:
    // The runner first, so that its log outlives the folder and the resources.
    SceneRunner runner;
    TempFolder folder;
    engine::Resources resources;
};

} // namespace support
