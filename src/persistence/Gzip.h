#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace td {

// One gzip stream (RFC 1952) of deflated bytes, at the library's default level.
class Gzip final {
public:
    // The most Decompress gives back. The largest stream the game writes is an analytics batch:
    // a full backlog of a thousand fault records, each message and trace cut to a thousand
    // UTF-16 units, is about 4 MB; save values are never compressed. A stream that inflates
    // past twice that is no stream the game wrote, and a few hundred kilobytes of one could
    // otherwise ask for gigabytes.
    static constexpr std::size_t kMaxDecompressedBytes = 8 * 1024 * 1024;

    static std::string Compress(std::string_view bytes);
    // Throws CodecError unless `stream` is exactly one whole gzip stream that inflates to at
    // most kMaxDecompressedBytes.
    static std::string Decompress(std::string_view stream);
};

} // namespace td
