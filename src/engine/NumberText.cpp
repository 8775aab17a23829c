/*
 * Converts between numbers and text with std::from_chars and std::to_chars, which ignore the
 * locale. Parsing trims the text, drops a leading plus and accepts the result only if the whole
 * remainder was read. Formatting rounds the float to digits and an exponent first, then lays those
 * out in fixed or scientific form, so both layouts work from the same rounded value.
 */
#include "engine/NumberText.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace engine {

namespace {

constexpr std::string_view kSpaces = " \t\r\n";

std::string_view TrimSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    // For " 12\n" the first kept index is 1 and the last is 2, so the length is 2 - 1 + 1 = 2.
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

bool StartsWithDigit(std::string_view text) {
    return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

// std::from_chars takes a '-' but not a '+'. Ours is dropped only before a digit, so that "+-3"
// and "+ 3" are still refused.
std::string_view WithoutPlus(std::string_view text) {
    if (text.empty() || text.front() != '+') return text;
    const std::string_view rest = text.substr(1);
    return StartsWithDigit(rest) ? rest : text;
}

constexpr int kSignificantDigits = 7;
constexpr int kLowestFixedExponent = -4;
// From this exponent on, a whole number has more digits than the 7 that are kept.
constexpr int kFirstScientificExponent = kSignificantDigits;

// A finite float rounded to 7 significant digits: its digits without trailing zeros (at least
// one) and the decimal exponent of the first of them.
struct RoundedDecimal {
    bool negative;
    std::string digits;
    // 150 is held as digits "15" with exponent 2.
    int exponent;
};

// Reads the library's "-d.dddddde+XX". The library rounds correctly, carries into a new
// leading digit included (9.9999997E-05 becomes 1E-04), and never looks at the locale.
RoundedDecimal RoundToSignificantDigits(float value) {
    char buffer[32];
    const std::to_chars_result written =
        std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::scientific,
                      kSignificantDigits - 1);
    // to_chars writes no terminator, so the end comes from the pointer it returns.
    std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    const std::size_t e = text.find('e');
    std::string digits{text.front()};
    // Skips the point at index 1: "1.500000e+02" gives "1" and then "500000".
    digits.append(text.substr(2, e - 2));
    // Trailing zeros go; zero itself keeps its one "0".
    const std::size_t lastKept = digits.find_last_not_of('0');
    digits.resize(lastKept == std::string::npos ? 1 : lastKept + 1);
    int exponent = 0;
    // Starts after the 'e' and its sign, because from_chars refuses a '+'; the sign is applied
    // next.
    std::from_chars(text.data() + e + 2, text.data() + text.size(), exponent);
    if (text[e + 1] == '-') exponent = -exponent;
    return {negative, std::move(digits), exponent};
}

std::string ScientificText(const RoundedDecimal& number) {
    const std::string_view digits = number.digits;
    return fmt::format("{}{}{}E{}{:02}", digits.front(), digits.size() > 1 ? "." : "",
                       digits.substr(1), number.exponent < 0 ? '-' : '+',
                       std::abs(number.exponent));
}

std::string FixedText(const RoundedDecimal& number) {
    const std::string_view digits = number.digits;
    if (number.exponent < 0) {
        // Pads an empty string with zeros: 0.0015 is "15" with exponent -3, so two zeros go
        // between "0." and the digits.
        return fmt::format("0.{:0>{}}{}", "", -number.exponent - 1, digits);
    }
    const auto wholeDigits = static_cast<std::size_t>(number.exponent + 1);
    if (digits.size() <= wholeDigits) {
        // Puts back the zeros that rounding stripped: 1500 is "15" with exponent 3, so four whole
        // digits need two more zeros.
        return fmt::format("{}{:0>{}}", digits, "", wholeDigits - digits.size());
    }
    return fmt::format("{}.{}", digits.substr(0, wholeDigits), digits.substr(wholeDigits));
}

} // namespace

std::optional<int> NumberText::ParseInt(std::string_view text) {
    const std::string_view number = WithoutPlus(TrimSpaces(text));
    int value = 0;
    const char* end = number.data() + number.size();
    const std::from_chars_result read = std::from_chars(number.data(), end, value);
    // The error code covers empty text and values out of range; the end pointer catches leftovers,
    // as in "12px".
    if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
    return value;
}

std::optional<float> NumberText::ParseFloat(std::string_view text) {
    const std::string_view number = WithoutPlus(TrimSpaces(text));
    float value = 0;
    const char* end = number.data() + number.size();
    const std::from_chars_result read = std::from_chars(number.data(), end, value);
    // from_chars also accepts "inf" and "nan", which are refused here.
    if (read.ec != std::errc() || read.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string NumberText::FormatFloat(float value) {
    // Both special cases must leave before rounding, which expects digits and an 'e' in the text.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    const RoundedDecimal number = RoundToSignificantDigits(value);
    // Judged on the rounded exponent, so 9.9999997E-05, rounded to 1E-04, is written as "0.0001".
    const bool scientific =
        number.exponent < kLowestFixedExponent || number.exponent >= kFirstScientificExponent;
    return fmt::format("{}{}", number.negative ? "-" : "",
                       scientific ? ScientificText(number) : FixedText(number));
}

} // namespace engine
