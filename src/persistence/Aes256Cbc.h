#pragma once

#include <string>
#include <string_view>

namespace td {

// AES with a 256-bit key in CBC mode over whole 16-byte blocks, with no padding of its own: the
// codec pads with zeros itself, and no decryption removes anything. Each call sets its cipher
// up afresh and tears it down before it returns, so calls share nothing.
class Aes256Cbc final {
public:
    static constexpr std::size_t kKeySize = 32;
    static constexpr std::size_t kBlockSize = 16;

    // `key` must be kKeySize bytes and `iv` kBlockSize; `data` a whole number of blocks, or
    // CodecError is thrown.
    static std::string Encrypt(std::string_view key, std::string_view iv, std::string_view data);
    static std::string Decrypt(std::string_view key, std::string_view iv, std::string_view data);
};

} // namespace td
