#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A colour with alpha, each channel from 0 to 1. Sprites, images and texts are tinted by it,
// and animations fade it.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Channel by channel, as a tint applies to a tint.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

    static Color Lerp(const Color& from, const Color& to, float t);
    // The grey of the same brightness to the eye, alpha kept: green looks brightest, blue
    // darkest.
    constexpr Color Grayscale() const {
        const float level = 0.299f * r + 0.587f * g + 0.114f * b;
        return {level, level, level, a};
    }

    // A channel by its letter, "r", "g", "b" or "a", as animated properties name them ("color.a"
    // is channel "a" of a setting called "color"); null for any other text.
    float* Channel(std::string_view letter);
    const float* Channel(std::string_view letter) const;

    // "#RRGGBB" or "#RRGGBBAA", as rich text and data files write colours; nothing for any other
    // text.
    static std::optional<Color> ParseHex(std::string_view text);
    // "#RRGGBBAA", upper case.
    std::string ToHex() const;
};

} // namespace engine
