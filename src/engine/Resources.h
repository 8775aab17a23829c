#pragma once

#include "engine/AssetFolders.h"
#include "engine/Singleton.h"
#include <nlohmann/json.hpp>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The designer's files, asked for the way the game names them: a path relative to the data
// folder without its extension ("CFG/CFG_Enemy" is data/CFG/CFG_Enemy.json), or a whole folder
// ("Modul"). Files are read as bytes, so UTF-8 text (Chinese included) reaches the game as
// written. A file that cannot load throws DataError naming it; start-up reports that and stops.
class Resources final : public Singleton<Resources> {
public:
    // One file of a folder: `name` is the file name without its extension, the name by which a
    // template, sprite or sound is asked for.
    struct Asset {
        std::string name;
        std::filesystem::path path;

        bool operator==(const Asset&) const = default;
    };

    // A reader of tables alone may leave the asset folders out.
    explicit Resources(std::filesystem::path dataFolder, AssetFolders folders = {});

    const std::filesystem::path& Root() const { return root; }
    const AssetFolders& Assets() const { return assetFolders; }

    // The parsed content of "<root>/<path>.json".
    nlohmann::json LoadJson(std::string_view path) const;

    // The files directly in `folder` whose extension is exactly `extension` (".json", ".png"),
    // sorted by name byte for byte so that loading order is the same on every machine. Hidden
    // files are skipped: a copy from a Mac brings "._enemy01.json" beside every template. A
    // folder that does not exist lists nothing, because a designer may leave out a folder that
    // would be empty; a file standing where the folder should be is a DataError.
    std::vector<Asset> ListFolder(std::string_view folder, std::string_view extension) const;
    // The same for files of any of `extensions` (".svg", ".png"), sorted by name; of an asset
    // kept in several forms, each file is listed, in the order the extensions are given.
    std::vector<Asset> ListFolder(std::string_view folder,
                                  std::initializer_list<std::string_view> extensions) const;

    // The file "<root>/<path><extension>" for the first extension, in the order given, that
    // exists; nothing when none does. For single assets that are not JSON (sprites, sounds).
    std::optional<std::filesystem::path>
    Find(std::string_view path, std::initializer_list<std::string_view> extensions) const;

    // The data folder: `given` (from --data) when there is one, which must then be a folder;
    // otherwise "data" beside the executable (the build tree, an unpacked game), then, for a
    // program that names itself, "../share/<programName>/data" from the executable's folder (an
    // installed game). Throws DataError when none is found, saying where it looked. The
    // executable is the running program unless a test names another; a test that only reads the
    // data beside it names no program.
    static std::filesystem::path
    LocateDataFolder(const std::optional<std::filesystem::path>& given,
                     const std::filesystem::path& executable = ExecutablePath(""),
                     std::string_view programName = {});

    // The running program's file, from /proc/self/exe; `argv0` where that cannot be read.
    static std::filesystem::path ExecutablePath(std::string_view argv0);

private:
    std::filesystem::path root;
    AssetFolders assetFolders;
};

} // namespace engine
