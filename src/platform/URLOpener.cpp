/*
 * Checks an address before the platform's Launch gets it, and builds file addresses that pass the
 * same check.
 */
#include "platform/URLOpener.h"

#include "engine/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace td {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

} // namespace

void URLOpener::Open(const std::string& address) {
    if (!IsOpenable(address)) {
        engine::Log::Warning(fmt::format(
            "not opening \"{}\": only file:, https: and {}: addresses are", address, kStoreScheme));
        return;
    }
    Launch(address);
}

bool URLOpener::IsOpenable(std::string_view address) {
    const bool store =
        address.starts_with(kStoreScheme) && address.substr(kStoreScheme.size()).starts_with("://");
    const bool ours = address.starts_with("file:///") || address.starts_with("https://") || store;
    return ours && std::ranges::all_of(address, [](char c) {
               const auto byte = static_cast<unsigned char>(c);
               return byte > ' ' && byte < 0x7f;
           });
}

std::string URLOpener::FileURL(const std::filesystem::path& absolutePath) {
    std::string address = "file://";
    for (const char c : absolutePath.generic_string()) {
        // Unsigned, so that byte 0xC3 is written as "%C3"; a signed char would be formatted as a
        // negative number.
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte) || c == '/') {
            address += c;
        } else {
            address += fmt::format("%{:02X}", byte);
        }
    }
    return address;
}

} // namespace td
