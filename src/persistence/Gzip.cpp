#include "persistence/Gzip.h"

#include "persistence/CodecError.h"

#include <fmt/format.h>
#include <zlib.h>

#include <array>
#include <limits>

namespace td {

namespace {

// zlib's window size with 16 added: the gzip wrapper instead of the zlib one.
constexpr int kGzipWindow = 15 + 16;

unsigned char* Input(std::string_view bytes) {
    // zlib's input pointer is not const, but it only ever reads through it.
    return reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data()));
}

// Runs `step` until it reports the stream's end, collecting what it writes, at most `limit`
// bytes of it.
template <class Step> std::string Drain(z_stream& stream, std::size_t limit, Step step) {
    std::string out;
    std::array<unsigned char, 16384> chunk{};
    int code = Z_OK;
    while (code != Z_STREAM_END) {
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        code = step();
        if (code != Z_OK && code != Z_STREAM_END) break;
        const std::size_t written = chunk.size() - stream.avail_out;
        if (written > limit - out.size()) {
            throw CodecError(fmt::format(
                "the gzip stream inflates past {} bytes, more than the game ever writes", limit));
        }
        out.append(reinterpret_cast<const char*>(chunk.data()), written);
        if (code == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) break;
    }
    if (code != Z_STREAM_END) throw CodecError("not a gzip stream, or one cut short");
    return out;
}

// A z_stream set up for one direction, ended however the work on it ends.
class Stream final {
public:
    enum class Kind { Deflate, Inflate };

    Stream(Kind direction, std::string_view input)
        : kind(direction) {
        const int code = kind == Kind::Deflate
                             ? deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow,
                                            8, Z_DEFAULT_STRATEGY)
                             : inflateInit2(&stream, kGzipWindow);
        if (code != Z_OK) throw CodecError("the gzip library could not start");
        stream.next_in = Input(input);
        stream.avail_in = static_cast<uInt>(input.size());
    }
    ~Stream() { kind == Kind::Deflate ? deflateEnd(&stream) : inflateEnd(&stream); }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    z_stream& Get() { return stream; }

private:
    Kind kind;
    z_stream stream{};
};

} // namespace

std::string Gzip::Compress(std::string_view bytes) {
    Stream stream(Stream::Kind::Deflate, bytes);
    return Drain(stream.Get(), std::numeric_limits<std::size_t>::max(),
                 [&] { return deflate(&stream.Get(), Z_FINISH); });
}

std::string Gzip::Decompress(std::string_view bytes) {
    Stream stream(Stream::Kind::Inflate, bytes);
    std::string out = Drain(stream.Get(), kMaxDecompressedBytes,
                            [&] { return inflate(&stream.Get(), Z_NO_FLUSH); });
    if (stream.Get().avail_in != 0) throw CodecError("not one gzip stream: bytes follow its end");
    return out;
}

} // namespace td
