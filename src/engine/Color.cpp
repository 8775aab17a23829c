/*
 * Reads and writes colours as hex text, mixes them and looks channels up by letter. Channels are
 * floats, with 0 to 1 standing for bytes 0 to 255. Reading checks the whole text before cutting it
 * into pairs of digits, and writing limits each channel to that range.
 */
#include "engine/Color.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

namespace engine {

namespace {

std::optional<float> HexChannel(std::string_view hex) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    if (error != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
    return static_cast<float>(value) / 255.0f;
}

int Byte(float channel) {
    // Clamping first keeps the result within two hex digits; 0.5 gives 127.5, which rounds to 128.
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

} // namespace

Color Color::Lerp(const Color& from, const Color& to, float t) {
    // t is not clamped, so values outside 0 to 1 go past the ends.
    const auto mix = [t](float start, float end) { return start + (end - start) * t; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

float* Color::Channel(std::string_view letter) {
    // The const can be cast away because this overload is called on a colour that is not const.
    return const_cast<float*>(std::as_const(*this).Channel(letter));
}

const float* Color::Channel(std::string_view letter) const {
    if (letter == "r") return &r;
    if (letter == "g") return &g;
    if (letter == "b") return &b;
    if (letter == "a") return &a;
    return nullptr;
}

std::optional<Color> Color::ParseHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    const std::string_view digits = text.substr(1);
    // The cast matters because isxdigit is undefined for negative char values.
    if (!std::all_of(digits.begin(), digits.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; })) {
        return std::nullopt;
    }
    const std::optional<float> r = HexChannel(digits.substr(0, 2));
    const std::optional<float> g = HexChannel(digits.substr(2, 2));
    const std::optional<float> b = HexChannel(digits.substr(4, 2));
    // Six digits carry no alpha, so the colour is opaque.
    const std::optional<float> a = digits.size() == 8 ? HexChannel(digits.substr(6, 2)) : 1.0f;
    if (!r || !g || !b || !a) return std::nullopt;
    return Color{*r, *g, *b, *a};
}

std::string Color::ToHex() const {
    // Alpha is written even when opaque, so the text has nine characters, a length ParseHex
    // accepts.
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", Byte(r), Byte(g), Byte(b), Byte(a));
}

} // namespace engine
