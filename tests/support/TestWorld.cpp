/*
 * Fills a test's data folder with files and registers Probe in the shared component registry, so
 * that descriptions can name it as a type.
 */
#include "support/TestWorld.h"

#include "engine/ComponentRegistry.h"
#include "support/Probe.h"

#include <fstream>

namespace support {

TestWorld::TestWorld(engine::AssetFolders assets)
    : resources(folder.Path(), std::move(assets)) {
    engine::ComponentRegistry::Instance().Register<Probe>("Probe");
}

void TestWorld::Write(const std::filesystem::path& relative, std::string_view text) const {
    const std::filesystem::path path = folder.Path() / relative;
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary, closed when the statement ends, so the text is written out before
    // Write returns.
    std::ofstream(path, std::ios::binary) << text;
}

void TestWorld::WriteJson(const std::filesystem::path& relative, const nlohmann::json& json) const {
    Write(relative, json.dump());
}

} // namespace support
