/*
 * Finds, lists and reads data files under one root folder. Names come in relative to that root and
 * without an extension, which the caller or LoadJson supplies. Loading and listing throw DataError
 * on a fault, while a missing folder lists as empty and Find answers a missing file with nothing.
 * LocateDataFolder chooses a root from a given folder or from the executable's path.
 */
#include "engine/Resources.h"

#include "engine/DataError.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Appends rather than replacing an extension, so a dot in the name survives: "level.1" with
// ".json" becomes "level.1.json".
std::string Joined(std::string_view path, std::string_view extension) {
    std::string joined(path);
    joined += extension;
    return joined;
}

// The whole file as bytes; `file` is its name relative to the data folder, for the message.
std::string ReadBytes(const fs::path& path, std::string_view file) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) throw DataError::InFile(file, "file not found");
    // Checked before opening because a stream may open a folder successfully and fail only once it
    // is read.
    if (!fs::is_regular_file(status)) throw DataError::InFile(file, "not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) throw DataError::InFile(file, "cannot be read");
    // In blocks rather than a character at a time: every data file passes through here at start.
    std::ostringstream bytes;
    // An empty file sets the fail bit on the output stream, not on the input, and so comes back as
    // an empty string; LoadJson then reports it as a parse error.
    bytes << in.rdbuf();
    if (in.bad()) throw DataError::InFile(file, "cannot be read");
    return std::move(bytes).str();
}

bool IsHidden(const fs::path& path) {
    return path.filename().string().starts_with('.');
}
} // namespace

Resources::Resources(fs::path dataFolder, AssetFolders folders)
    : root(std::move(dataFolder))
    , assetFolders(std::move(folders)) {}

nlohmann::json Resources::LoadJson(std::string_view path) const {
    const std::string file = Joined(path, ".json");
    const std::string text = ReadBytes(root / file, file);
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw DataError::FromParser(file, text, error);
    }
}

std::vector<Resources::Asset> Resources::ListFolder(std::string_view folder,
                                                    std::string_view extension) const {
    const fs::path directory = root / folder;
    std::error_code error;
    const fs::file_status status = fs::status(directory, error);
    if (!fs::exists(status)) return {};
    if (!fs::is_directory(status)) throw DataError::InFile(folder, "not a folder");

    std::vector<Asset> assets;
    // A failed step ends the loop through the error code instead of throwing, and the check after
    // the loop turns it into a DataError, so a partial list is never returned.
    for (fs::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::path& path = entry->path();
        // The extension is compared with its leading dot and covers only the last part: "a.b.png"
        // matches ".png" and is named "a.b".
        if (IsHidden(path) || path.extension() != extension) continue;
        // A separate code, so that one entry whose type cannot be read is skipped without ending
        // the whole listing.
        std::error_code notRegular;
        if (!entry->is_regular_file(notRegular)) continue;
        assets.push_back({path.stem().string(), path});
    }
    if (error) throw DataError::InFile(folder, "cannot be read: " + error.message());
    // Directory order is unspecified; sorting by name makes the result repeatable.
    std::ranges::sort(assets, {}, &Asset::name);
    return assets;
}

std::vector<Resources::Asset>
Resources::ListFolder(std::string_view folder,
                      std::initializer_list<std::string_view> extensions) const {
    std::vector<Asset> assets;
    for (const std::string_view extension : extensions) {
        std::vector<Asset> ofExtension = ListFolder(folder, extension);
        // Files sharing a name are all kept: for ".png" then ".jpg", a folder with a.jpg, a.png
        // and b.png yields a.png, a.jpg, b.png.
        assets.insert(assets.end(), std::make_move_iterator(ofExtension.begin()),
                      std::make_move_iterator(ofExtension.end()));
    }
    // Stable, so that of one name the file of the extension given first stays ahead.
    std::ranges::stable_sort(assets, {}, &Asset::name);
    return assets;
}

std::optional<fs::path> Resources::Find(std::string_view path,
                                        std::initializer_list<std::string_view> extensions) const {
    // The order of the extensions is the order of preference, and a folder that happens to bear
    // the name is passed over.
    for (std::string_view extension : extensions) {
        fs::path candidate = root / Joined(path, extension);
        std::error_code error;
        if (fs::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

fs::path Resources::LocateDataFolder(const std::optional<fs::path>& given,
                                     const fs::path& executable, std::string_view programName) {
    std::error_code error;
    // An explicit folder is final: if it is not there the call throws rather than falling back to
    // the usual places.
    if (given) {
        if (fs::is_directory(*given, error)) return *given;
        throw DataError("data folder not found: " + given->string());
    }
    // The folder beside the executable wins over the shared one of an installed copy. An empty
    // program name leaves the second out, as its path would lead to "share/data".
    std::vector<fs::path> candidates{executable.parent_path() / "data"};
    if (!programName.empty()) {
        candidates.push_back(executable.parent_path() / ".." / "share" / programName / "data");
    }
    std::string looked;
    for (const fs::path& candidate : candidates) {
        if (fs::is_directory(candidate, error)) return candidate;
        looked += (looked.empty() ? "" : " and ") + candidate.string();
    }
    throw DataError("data folder not found: looked in " + looked + "; name it with --data DIR");
}

fs::path Resources::ExecutablePath(std::string_view argv0) {
    std::error_code error;
    // The link gives the real path however the program was started. Where it cannot be read, argv0
    // stands in; a bare "game" has no parent folder, so LocateDataFolder would then look for
    // "data" in the current directory.
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error && !self.empty()) return self;
    return fs::path(argv0);
}

} // namespace engine
