/*
 * Creates folders and files that carry owner-only permissions from the moment they exist, and
 * strips group and other permissions from files already there. The calls do not depend on one
 * another, and each reports failure through its returned error code, where an empty code means
 * success.
 */
#include "engine/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kOwnerFolder = S_IRWXU;
constexpr mode_t kOwnerFile = S_IRUSR | S_IWUSR;
constexpr mode_t kOthersBits = S_IRWXG | S_IRWXO;

std::error_code LastError() {
    return {errno, std::system_category()};
}

} // namespace

std::error_code PrivateFiles::CreateFolders(const fs::path& folder) {
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        // mkdir rather than create_directories, so no folder is ever open to others, not even
        // between its making and a chmod.
        if (::mkdir(made.c_str(), kOwnerFolder) != 0 && errno != EEXIST) return LastError();
    }
    // EEXIST also comes back when something other than a folder has that name, so the finished
    // path is checked to be a folder.
    std::error_code error;
    if (!fs::is_directory(folder, error) && !error) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    return error;
}

std::error_code PrivateFiles::CreateFile(const fs::path& file) {
    // O_EXCL makes the existence check and the creation one step; losing that race to another
    // process counts as success.
    const int descriptor =
        ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerFile);
    if (descriptor >= 0) {
        ::close(descriptor);
        return {};
    }
    return errno == EEXIST ? std::error_code() : LastError();
}

std::error_code PrivateFiles::Narrow(const fs::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0)
        return errno == ENOENT ? std::error_code() : LastError();
    if ((status.st_mode & kOthersBits) == 0) return {};
    // Masking with 07777 drops the file type that stat reports along with the permissions: 0100644
    // is set to 0600.
    if (::chmod(file.c_str(), status.st_mode & ~kOthersBits & 07777) != 0) return LastError();
    return {};
}

} // namespace engine
