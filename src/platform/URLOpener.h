#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace td {

// Opens an address in the player's browser, file viewer or store app. The game only ever asks
// for addresses of its own making (the privacy policy shipped in the data folder, the store app's
// page of the game), so anything that is not a plain file:, https: or store (glim:) address is
// refused with a warning before it can reach a program: an address that starts with "-" would be
// an option to the desktop's opener, and one with spaces or control characters is not an address
// at all.
class URLOpener {
public:
    virtual ~URLOpener() = default;

    void Open(const std::string& address);

    // The scheme of the store app's links, which only a phone with the store app opens.
    static constexpr std::string_view kStoreScheme = "glim";

    // A file:, https: or store address of printable characters without spaces.
    static bool IsOpenable(std::string_view address);
    // The file: address of an absolute path, every byte but letters, digits, "-._~" and "/"
    // percent-encoded, so any file name makes an address IsOpenable takes.
    static std::string FileURL(const std::filesystem::path& absolutePath);

protected:
    // Opens an address that IsOpenable took.
    virtual void Launch(const std::string& address) = 0;
};

} // namespace td
