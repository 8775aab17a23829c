/*
 * Converts between bytes and Base64 text with OpenSSL's block functions. Decode has PaddingOf vet
 * the whole text first, then uses the count it returns to cut the surplus bytes off the library's
 * result.
 */
#include "persistence/Base64.h"

#include "persistence/CodecError.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>

namespace td {

namespace {

bool IsAlphabet(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/';
}

// Only the last one or two "=" are set aside; one anywhere else stays in the body and is refused,
// so "A===" fails on its third-from-last character. An empty text passes with 0.
std::size_t PaddingOf(std::string_view text) {
    if (text.size() % 4 != 0) throw CodecError("not Base64: the length is not a multiple of 4");
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0;
    const std::string_view body = text.substr(0, text.size() - padding);
    if (!std::all_of(body.begin(), body.end(), IsAlphabet)) {
        throw CodecError("not Base64: a character outside the alphabet");
    }
    return padding;
}

} // namespace

std::string Base64::Encode(std::string_view bytes) {
    // Rounds up to whole groups of three: 4 bytes need 4 * ((4 + 2) / 3) = 8 characters. The
    // closing NUL the library also writes lands on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                        reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::string Base64::Decode(std::string_view text) {
    const std::size_t padding = PaddingOf(text);
    if (text.empty()) return {};
    // Four characters give three bytes: "TWE=" decodes to 3, and its one "=" takes 1 off, leaving
    // "Ma".
    std::string bytes(3 * (text.size() / 4), '\0');
    const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                        reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (written < 0) throw CodecError("not Base64");
    // The library counts the bytes the padding stands for as zeros; they are not data.
    bytes.resize(static_cast<std::size_t>(written) - padding);
    return bytes;
}

} // namespace td
