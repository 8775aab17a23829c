#pragma once

#include <string>
#include <string_view>

namespace td {

// Standard Base64 (RFC 4648 alphabet with "+" and "/", "=" padding, no line breaks): the form of
// every stored entry and of the codec's IV setting.
class Base64 final {
public:
    static std::string Encode(std::string_view bytes);
    // Throws CodecError unless `text` is exactly that form: a multiple of four characters of the
    // alphabet, with at most two "=" and only at the end. Nothing else (no spaces, no line breaks,
    // no URL-safe letters) is taken, so a damaged entry is never half-read.
    static std::string Decode(std::string_view text);
};

} // namespace td
