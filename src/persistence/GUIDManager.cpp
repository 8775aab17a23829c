/*
 * Gives the install its identifier: the constructor keeps the saved one, and only when that is
 * empty draws a new one and writes it to the save.
 */
#include "persistence/GUIDManager.h"

#include "persistence/SaveData.h"

#include <fmt/format.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace td {

GUIDManager::GUIDManager(SaveData& save)
    : GUID(save.GetString(Eu_FX::GUID)) {
    if (!GUID.empty()) return;
    GUID = NewGuid();
    save.SetString(Eu_FX::GUID, GUID);
}

std::string GUIDManager::NewGuid() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("the system's random source gave no bytes for an identifier");
    }
    // Each mask keeps the random low bits and fixes the high ones: 0xAB becomes 0x4B here, 0xFF
    // becomes 0xBF below.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40); // version 4: random
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80); // the standard variant
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += fmt::format("{:02x}", bytes[i]);
    }
    return text;
}

} // namespace td
