#include "engine/Unicode.h"

#include <optional>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstBeyondBasicPlane = 0x10000;
constexpr char32_t kHighSurrogateFirst = 0xD800;
constexpr char32_t kLowSurrogateFirst = 0xDC00;
constexpr char32_t kLowSurrogateLast = 0xDFFF;

// What a lead byte promises: how many bytes the character takes, and which bytes may come
// second. Every later byte is a plain continuation (80..BF), but the second one is narrower
// after E0, ED, F0 and F4: that is what keeps out overlong forms, encoded surrogates and
// code points beyond U+10FFFF.
struct SequenceShape {
    std::size_t length;
    unsigned char secondMin;
    unsigned char secondMax;
};

constexpr unsigned char kContinuationMin = 0x80;
constexpr unsigned char kContinuationMax = 0xBF;

// Nothing for bytes that never start a character: continuations, the leads of overlong
// two-byte forms (C0, C1) and leads past U+10FFFF (F5..FF).
std::optional<SequenceShape> ShapeOf(unsigned char lead) {
    if (lead < 0x80) return SequenceShape{1, 0, 0};
    if (lead < 0xC2) return std::nullopt;
    if (lead < 0xE0) return SequenceShape{2, kContinuationMin, kContinuationMax};
    if (lead == 0xE0) return SequenceShape{3, 0xA0, kContinuationMax};
    if (lead == 0xED) return SequenceShape{3, kContinuationMin, 0x9F};
    if (lead < 0xF0) return SequenceShape{3, kContinuationMin, kContinuationMax};
    if (lead == 0xF0) return SequenceShape{4, 0x90, kContinuationMax};
    if (lead < 0xF4) return SequenceShape{4, kContinuationMin, kContinuationMax};
    if (lead == 0xF4) return SequenceShape{4, kContinuationMin, 0x8F};
    return std::nullopt;
}

// The bits a lead byte carries: all of an ASCII byte, fewer the longer the sequence.
char32_t LeadBits(unsigned char lead, std::size_t length) {
    return length == 1 ? lead : lead & (0x7F >> length);
}

// Reads the character that starts at `at` and moves past it. Damaged text gives nothing and
// moves past the bytes that still looked like a character's beginning, at least one, so the
// next read starts at the byte that broke the sequence.
std::optional<char32_t> ReadUtf8(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    const std::optional<SequenceShape> shape = ShapeOf(lead);
    if (!shape) return std::nullopt;
    char32_t code = LeadBits(lead, shape->length);
    for (std::size_t index = 1; index < shape->length; ++index) {
        if (at == text.size()) return std::nullopt;
        const auto next = static_cast<unsigned char>(text[at]);
        const unsigned char min = index == 1 ? shape->secondMin : kContinuationMin;
        const unsigned char max = index == 1 ? shape->secondMax : kContinuationMax;
        if (next < min || next > max) return std::nullopt;
        code = code << 6 | (next & 0x3F);
        ++at;
    }
    return code;
}

char32_t ReadUtf8OrReplace(std::string_view text, std::size_t& at) {
    return ReadUtf8(text, at).value_or(kReplacement);
}

bool IsHighSurrogate(char32_t unit) {
    return unit >= kHighSurrogateFirst && unit < kLowSurrogateFirst;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= kLowSurrogateFirst && unit <= kLowSurrogateLast;
}

// Reads the character that starts at `at`, a pair of surrogates taken together, and moves
// past it; a surrogate without its partner reads as the replacement character.
char32_t ReadUtf16(std::u16string_view text, std::size_t& at) {
    const char32_t unit = text[at++];
    if (IsHighSurrogate(unit) && at < text.size() && IsLowSurrogate(text[at])) {
        const char32_t low = text[at++];
        return kFirstBeyondBasicPlane + ((unit - kHighSurrogateFirst) << 10) +
               (low - kLowSurrogateFirst);
    }
    return IsHighSurrogate(unit) || IsLowSurrogate(unit) ? kReplacement : unit;
}

std::size_t Utf16UnitsOf(char32_t code) {
    return code < kFirstBeyondBasicPlane ? 1 : 2;
}

void AppendUtf8(std::string& out, char32_t code) {
    constexpr unsigned char leadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    const int continuations = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    out += static_cast<char>(leadMarks[continuations] | code >> (6 * continuations));
    for (int shift = 6 * (continuations - 1); shift >= 0; shift -= 6) {
        out += static_cast<char>(kContinuationMin | (code >> shift & 0x3F));
    }
}

void AppendUtf16(std::u16string& out, char32_t code) {
    if (code < kFirstBeyondBasicPlane) {
        out += static_cast<char16_t>(code);
        return;
    }
    const char32_t offset = code - kFirstBeyondBasicPlane;
    out += static_cast<char16_t>(kHighSurrogateFirst + (offset >> 10));
    out += static_cast<char16_t>(kLowSurrogateFirst + (offset & 0x3FF));
}

} // namespace

std::u16string Unicode::ToUtf16(std::string_view utf8) {
    std::u16string utf16;
    utf16.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) AppendUtf16(utf16, ReadUtf8OrReplace(utf8, at));
    return utf16;
}

std::string Unicode::ToUtf8(std::u16string_view utf16) {
    std::string utf8;
    utf8.reserve(utf16.size());
    for (std::size_t at = 0; at < utf16.size();) AppendUtf8(utf8, ReadUtf16(utf16, at));
    return utf8;
}

std::size_t Unicode::Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t at = 0; at < utf8.size();) units += Utf16UnitsOf(ReadUtf8OrReplace(utf8, at));
    return units;
}

std::string Unicode::CutToUnits(std::string_view utf8, std::size_t units) {
    std::string cut;
    std::size_t taken = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t code = ReadUtf8OrReplace(utf8, at);
        taken += Utf16UnitsOf(code);
        if (taken > units) break;
        AppendUtf8(cut, code);
    }
    return cut;
}

std::string Unicode::ToUtf16LeBytes(std::string_view utf8) {
    std::string bytes;
    for (const char16_t unit : ToUtf16(utf8)) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::string Unicode::FromUtf16LeBytes(std::string_view bytes) {
    std::u16string utf16;
    utf16.reserve(bytes.size() / 2);
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        const auto low = static_cast<unsigned char>(bytes[at]);
        const auto high = static_cast<unsigned char>(bytes[at + 1]);
        utf16 += static_cast<char16_t>(high << 8 | low);
    }
    std::string utf8 = ToUtf8(utf16);
    if (bytes.size() % 2 != 0) AppendUtf8(utf8, kReplacement);
    return utf8;
}

bool Unicode::IsValidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        if (!ReadUtf8(text, at)) return false;
    }
    return true;
}

} // namespace engine
