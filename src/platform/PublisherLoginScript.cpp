/*
 * Turns a tester's text into settings of the login script. Apply cuts the text into items and
 * passes each to Set, which checks one value and stores it; both return a problem text, or nothing
 * when all went well.
 */
#include "platform/PublisherLoginScript.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace td {

namespace {

template <class Number> std::optional<Number> NumberOf(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "5" passes, while "5s" and an empty text do not.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string Problem(std::string_view key, std::string_view value, std::string_view expected) {
    return fmt::format("{0}={1}: expected {2}", key, value, expected);
}

} // namespace

std::optional<std::string> PublisherLoginScript::Set(std::string_view key, std::string_view value) {
    if (key == "delay") {
        if (value == "never") {
            delay = std::numeric_limits<double>::infinity();
            return std::nullopt;
        }
        const std::optional<double> seconds = NumberOf<double>(value);
        // from_chars also reads "inf" and "nan" as doubles, so they have to be refused here; an
        // endless delay is spelled "never".
        if (!seconds || !std::isfinite(*seconds) || *seconds < 0) {
            return Problem(key, value, "seconds of 0 or more, or never");
        }
        delay = *seconds;
        return std::nullopt;
    }
    if (key == "fail") {
        const std::optional<int> code = NumberOf<int>(value);
        if (!code || *code < 0) return Problem(key, value, "a failure code, or 0 for none");
        failCode = *code;
        return std::nullopt;
    }
    if (key == "failTimes") {
        const std::optional<int> times = NumberOf<int>(value);
        if (!times || *times < 0) return Problem(key, value, "a count of 0 or more");
        failTimes = *times;
        return std::nullopt;
    }
    if (key == "message") {
        failMessage = std::string(value);
        return std::nullopt;
    }
    return fmt::format("{0}: expected delay, fail, failTimes or message", key);
}

std::optional<std::string> PublisherLoginScript::Apply(std::string_view changes) {
    // Changes are collected in a copy: for "delay=2,fail=x" the copy gets its delay, the second
    // item is refused, and this script stays as it was.
    PublisherLoginScript changed = *this;
    while (!changes.empty()) {
        const std::size_t comma = changes.find(',');
        const std::string_view item = changes.substr(0, comma);
        // A comma at the very end leaves an empty rest and is accepted, but an empty item before
        // another one is reported.
        changes = comma == std::string_view::npos ? std::string_view() : changes.substr(comma + 1);
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos) {
            return fmt::format("{0}: expected key=value", item);
        }
        // Splits at the first "=", so "message=a=b" sets the message "a=b".
        if (auto problem = changed.Set(item.substr(0, equals), item.substr(equals + 1))) {
            return problem;
        }
    }
    *this = changed;
    return std::nullopt;
}

} // namespace td
