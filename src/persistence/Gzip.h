#pragma once

#include <string>
#include <string_view>

namespace td {

// One gzip stream (RFC 1952) of deflated bytes, at the library's default level.
class Gzip final {
public:
    static std::string Compress(std::string_view bytes);
    // Throws CodecError unless `stream` is exactly one whole gzip stream.
    static std::string Decompress(std::string_view stream);
};

} // namespace td
