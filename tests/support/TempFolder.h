#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace support {

// A new folder under the system's temporary folder for one test, removed with all it holds when
// the test is done. mkdtemp picks the name, so tests running side by side never share one.
class TempFolder final {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tdgame-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace support
