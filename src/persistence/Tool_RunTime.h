#pragma once

#include <string>
#include <string_view>

namespace engine {
class Transform;
}

namespace td {

// The stored-text codec and a few small helpers of the interface.
//
// ToFX turns any text into an unreadable Base64 text and FromFX turns it back: every key and
// value the game keeps on the device passes through them, and so does the outer layer of the
// analytics payload. The cipher is AES-256-CBC under the build's key and IV (Deployment) with
// zeros padded up to whole blocks, so the same text always gives the same output; that is what
// lets a save key be found again. It hides the save from a casual look; it is not security,
// and nothing here claims it is.
//
// Compress and Decompress carry analytics payloads: the UTF-16LE bytes of the text in one gzip
// stream, as Base64.
//
// Decoding throws CodecError at the first thing that is not what an encoder writes; a caller
// that must not fail (the save store) catches it.
class Tool_RunTime final {
public:
    static std::string ToFX(std::string_view rawString);
    // Trailing U+0000 characters are the codec's padding and are removed, so a text that ended
    // in them does not come back whole. Decrypted bytes that are not UTF-8 (the text was written
    // under another key) come back as replacement characters, not as a fault.
    static std::string FromFX(std::string_view encString);
    // As FromFX, but bytes that are not UTF-8 are a CodecError too: for readers that must tell a
    // damaged entry from a text.
    static std::string FromFXStrict(std::string_view encString);

    static std::string Compress(std::string_view s);
    static std::string Decompress(std::string_view s);

    // `target` with exactly `keep` decimals, cut rather than rounded: 2.36 with 1 is "2.3", 3 is
    // "3.0". The point is written even when `keep` is 0; a negative `keep` counts as 0.
    static std::string FloatToString(float target, int keep);
    // `source` as a percentage with at most two decimals, cut rather than rounded: 0.12345 is
    // "12.34%".
    static std::string Percentage(float source);

    // Puts `child` under `parent` at the parent's origin, unrotated, at scale 1: how pooled
    // interface pieces are placed on the widget that shows them.
    static void UISetParent(engine::Transform& child, engine::Transform& parent);

private:
    // The decrypted bytes of `encString` with the padding removed.
    static std::string Decrypt(std::string_view encString);
};

} // namespace td
