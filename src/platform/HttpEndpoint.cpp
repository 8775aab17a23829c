/*
 * Splits an http address into host, port and path, and gives nothing when a part fails its check.
 */
#include "platform/HttpEndpoint.h"

#include <algorithm>
#include <charconv>

namespace td {

namespace {

constexpr std::string_view kScheme = "http://";

bool IsHostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.';
}

bool IsPathCharacter(char c) {
    // As a signed char, a byte above 127 would be negative; unsigned, it is refused by the upper
    // bound, as spaces and line breaks are by the lower.
    const auto byte = static_cast<unsigned char>(c);
    return byte > ' ' && byte < 0x7f;
}

bool IsPort(std::string_view text) {
    int port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // "80a" fails because parsing stops before its end, "080" by its leading zero and "70000" by
    // the limit.
    return error == std::errc{} && end == text.data() + text.size() && text.front() != '0' &&
           port <= 65535;
}

} // namespace

std::optional<HttpEndpoint> HttpEndpoint::Parse(std::string_view address) {
    if (!address.starts_with(kScheme)) return std::nullopt;
    const std::string_view rest = address.substr(kScheme.size());
    const std::size_t slash = rest.find('/');
    // After the scheme, "host:8080/a?b" splits into "host", "8080" and "/a?b"; plain "host" gets
    // port "80" and path "/".
    const std::string_view authority = rest.substr(0, slash);
    const std::string_view path = slash == std::string_view::npos ? "/" : rest.substr(slash);
    const std::size_t colon = authority.find(':');
    const std::string_view host = authority.substr(0, colon);
    const std::string_view port =
        colon == std::string_view::npos ? "80" : authority.substr(colon + 1);
    if (host.empty() || !std::ranges::all_of(host, IsHostCharacter)) return std::nullopt;
    if (port.empty() || !IsPort(port)) return std::nullopt;
    if (!std::ranges::all_of(path, IsPathCharacter)) return std::nullopt;
    return HttpEndpoint{std::string(host), std::string(port), std::string(path)};
}

} // namespace td
