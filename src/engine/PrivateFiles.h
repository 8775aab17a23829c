#pragma once

#include <filesystem>
#include <system_error>

namespace engine {

// Files that identify the player's install (the save holds its identifier) are the owner's
// alone: a folder the game makes for them is 0700, a file it makes is 0600, and a file found
// with wider bits loses them. Nothing here ever adds a bit, so a file the player made read-only
// stays read-only.
class PrivateFiles final {
public:
    // Makes `folder` and every missing folder above it, each for the owner alone; folders that
    // exist are left as they are.
    static std::error_code CreateFolders(const std::filesystem::path& folder);
    // Makes `file` empty, for the owner alone, unless it exists.
    static std::error_code CreateFile(const std::filesystem::path& file);
    // Takes the group's and everyone's bits off `file`; nothing when it does not exist.
    static std::error_code Narrow(const std::filesystem::path& file);
};

} // namespace engine
