#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Numbers as the game reads and writes them in stored values, data tables and shown texts.
// Both directions ignore the player's locale: a saved "2.5" must read back the same on every
// machine, and a shown number uses "." whatever the system's language.
class NumberText final {
public:
    // A 32-bit decimal with an optional '-' or '+', and spaces, tabs, CR or LF around it;
    // nothing else (no hex, no separators, nothing after it, no empty text). Out of range, or
    // anything else, gives nothing.
    static std::optional<int> ParseInt(std::string_view text);
    // A finite decimal ("1.5", "-2", "3e2") read as ParseInt reads its text; nothing else.
    static std::optional<float> ParseFloat(std::string_view text);

    // The game's default text for a float: rounded to 7 significant digits, no trailing zeros
    // and no bare ".", whole numbers without a point ("100"). When the rounded value's decimal
    // exponent is below -4 or at least 7 it is written in scientific form, "1E-05" or
    // "1.234568E+07", with the exponent's sign and at least two of its digits. Negative zero
    // keeps its sign, "-0"; the values that are not numbers are "NaN", "Infinity", "-Infinity".
    static std::string FormatFloat(float value);
};

} // namespace engine
