// Every reader of the data folder's JSON files over any content. The first byte of the input
// says which file it is (a letter of the table below; any other byte picks by its value), the
// rest is written as that file into a data folder of its own, and the file's reader reads it:
// it takes the file or throws DataError naming it, and nothing else.

#include "battle/CFG_Skill.h"
#include "battle/SFXCFG.h"
#include "core/CFG_Enemy.h"
#include "engine/AnimationLibrary.h"
#include "engine/AnimationReader.h"
#include "engine/ArmatureReader.h"
#include "engine/DataError.h"
#include "engine/Engine.h"
#include "engine/Material.h"
#include "engine/ObjectBuilder.h"
#include "engine/Resources.h"
#include "game/Game.h"
#include "localisation/LanguageManager.h"
#include "persistence/Deployment.h"
#include "platform/AdNetworkScript.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

// A folder of its own in the working folder, which scripts/fuzz keeps in the build folder.
const fs::path kFolder = "data-under-test";

// The live engine of the real data folder: the scene templates are checked in, with the
// game's component types, and the clips a controller names.
engine::Engine& LiveEngine() {
    static const std::unique_ptr<engine::Engine> live = [] {
        engine::Engine::Setup setup;
        setup.dataFolder = engine::Resources::LocateDataFolder(std::nullopt);
        setup.logListener = [](const std::string&, const std::string&, engine::LogType) {};
        auto made = std::make_unique<engine::Engine>(std::move(setup));
        td::Game::RegisterComponents();
        return made;
    }();
    return *live;
}

void CheckObjects(const nlohmann::json& objects, const std::string& file) {
    const engine::ObjectBuilder builder(LiveEngine().GetScene(), file);
    if (!objects.is_array()) return builder.Check(objects);
    for (const nlohmann::json& object : objects) builder.Check(object);
}

engine::AnimationReader::ClipSource LiveClips() {
    return [](const std::string& path) {
        return LiveEngine().GetScene().Service<engine::AnimationLibrary>().Clip(path);
    };
}

struct DataFile {
    char letter;
    // Where the file lies in the data folder, without its extension.
    const char* path;
    std::function<void(const engine::Resources& folder, const std::string& path)> read;
};

std::string FileOf(const std::string& path) {
    return path + ".json";
}

const std::array<DataFile, 12> kFiles = {{
    {'T', "Modul/Fuzzed",
     [](const engine::Resources& folder, const std::string& path) {
         CheckObjects(folder.LoadJson(path), FileOf(path));
     }},
    {'S', "Scenes/Game",
     [](const engine::Resources& folder, const std::string& path) {
         const nlohmann::json scene = folder.LoadJson(path);
         if (scene.is_object() && scene.contains("objects")) {
             CheckObjects(scene["objects"], FileOf(path));
         }
     }},
    {'A', "Armature/Fuzzed",
     [](const engine::Resources& folder, const std::string& path) {
         engine::ArmatureReader(FileOf(path)).Read(folder.LoadJson(path));
     }},
    {'C', "Animation/Fuzzed",
     [](const engine::Resources& folder, const std::string& path) {
         engine::AnimationReader(FileOf(path)).Clip(folder.LoadJson(path));
     }},
    {'K', "Animation/Fuzzed",
     [](const engine::Resources& folder, const std::string& path) {
         engine::AnimationReader(FileOf(path)).Controller(folder.LoadJson(path), LiveClips());
     }},
    {'M', "Dynamic/Material/Fuzzed",
     [](const engine::Resources& folder, const std::string&) {
         engine::Material::LoadFolder(folder, "Dynamic/Material");
     }},
    {'E', td::CFG_Enemy::kFile,
     [](const engine::Resources& folder, const std::string&) { td::CFG_Enemy::Load(folder); }},
    {'k', td::CFG_Skill::kFile,
     [](const engine::Resources& folder, const std::string&) { td::CFG_Skill::Load(folder); }},
    {'L', td::LanguageManager::kFile,
     [](const engine::Resources& folder, const std::string&) { td::LanguageManager{folder}; }},
    {'D', td::Deployment::kFile,
     [](const engine::Resources& folder, const std::string&) { td::Deployment{folder}; }},
    {'N', td::AdNetworkScripts::kFile,
     [](const engine::Resources& folder, const std::string& path) {
         td::AdNetworkScripts::FromJson(folder.LoadJson(path), FileOf(path));
     }},
    {'X', td::SFXCFG::kFile,
     [](const engine::Resources& folder, const std::string&) { td::SFXCFG::Load(folder); }},
}};

const DataFile& FileFor(char first) {
    const auto named = std::ranges::find(kFiles, first, &DataFile::letter);
    if (named != kFiles.end()) return *named;
    return kFiles[static_cast<unsigned char>(first) % kFiles.size()];
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::ssize(bytes));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    LiveEngine();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const DataFile& file = FileFor(input.front());
    fs::remove_all(kFolder);
    WriteFile(kFolder / FileOf(file.path), input.substr(1));
    try {
        file.read(engine::Resources(kFolder), file.path);
    } catch (const engine::DataError&) {
    }
    return 0;
}
