#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace td {

// A plain http: address the analytics client delivers to, taken apart for a socket: the host
// and port to connect to and the path to post to. Only what a build's settings should ever
// name is taken: a host name or IPv4 address, a port, a path; no user or password in the
// address, no spaces or control characters.
struct HttpEndpoint {
    std::string host;
    // Digits, "80" when the address names none.
    std::string port;
    // Starts with "/"; "/" when the address names none.
    std::string path;

    // None for anything but "http://host[:port][/path]".
    static std::optional<HttpEndpoint> Parse(std::string_view address);

    bool operator==(const HttpEndpoint&) const = default;
};

} // namespace td
