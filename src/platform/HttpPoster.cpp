/*
 * Sends one HTTP POST over a fresh TCP connection and gives back the number in the answer's status
 * line. Post runs the steps in order: Connect resolves the host and finds an address that accepts,
 * SendAll writes the text built by Request, ReceiveStatusLine reads up to the first line end, and
 * StatusOf takes the code out of it. A step that fails ends the post with an empty result, and the
 * socket closes as Post returns.
 */
#include "platform/HttpPoster.h"

#include <fmt/format.h>

#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <charconv>
#include <memory>
#include <string_view>

namespace td {

namespace {

// The status line is all a post needs of the answer.
constexpr std::size_t kLongestStatusLine = 1024;

struct AddressesFree {
    void operator()(addrinfo* addresses) const { freeaddrinfo(addresses); }
};
using Addresses = std::unique_ptr<addrinfo, AddressesFree>;

// A socket closed when it goes out of scope.
class Socket final {
public:
    explicit Socket(int descriptor)
        : fd(descriptor) {}
    ~Socket() {
        // A failed socket call leaves -1 here, which must not be closed.
        if (fd >= 0) close(fd);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    int Fd() const { return fd; }

private:
    int fd;
};

Addresses Resolve(const HttpEndpoint& endpoint) {
    addrinfo hints{};
    // Both IPv4 and IPv6 addresses are wanted; Connect tries them in the order the resolver lists
    // them.
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(endpoint.host.c_str(), endpoint.port.c_str(), &hints, &found) != 0) {
        return nullptr;
    }
    return Addresses(found);
}

// Linux bounds a blocking connect by the send timeout, so one setting covers every step.
void BoundWaits(int fd, std::chrono::milliseconds timeout) {
    // A timeval holds whole seconds and the microseconds left over: 1500 ms becomes 1 s and 500000
    // us. Zero in both would mean no bound at all to these socket options.
    timeval bound{};
    bound.tv_sec = static_cast<time_t>(timeout.count() / 1000);
    bound.tv_usec = static_cast<suseconds_t>((timeout.count() % 1000) * 1000);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof bound);
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
}

std::unique_ptr<Socket> Connect(const HttpEndpoint& endpoint, std::chrono::milliseconds timeout) {
    const Addresses addresses = Resolve(endpoint);
    for (const addrinfo* address = addresses.get(); address; address = address->ai_next) {
        auto socket = std::make_unique<Socket>(::socket(
            address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol));
        if (socket->Fd() < 0) continue;
        // Must come before connect, or the connection attempt would wait for the system's own,
        // much longer limit.
        BoundWaits(socket->Fd(), timeout);
        // On a refusal the loop goes on to the next address, and this socket is closed as its
        // pointer leaves scope.
        if (connect(socket->Fd(), address->ai_addr, address->ai_addrlen) == 0) return socket;
    }
    return nullptr;
}

bool SendAll(int fd, std::string_view data) {
    while (!data.empty()) {
        // No SIGPIPE from an endpoint that hung up: the game would end on it.
        const ssize_t sent = send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        // send may take just part of the data; what it took is cut off the front and the rest goes
        // out on the next turn.
        data.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

std::optional<std::string> ReceiveStatusLine(int fd) {
    std::string received;
    char buffer[256];
    // The whole text so far is searched each time, because "\r\n" may arrive split between two
    // reads. The limit is checked before a read, so the text can grow past it by less than one
    // buffer.
    while (received.find("\r\n") == std::string::npos && received.size() < kLongestStatusLine) {
        const ssize_t count = recv(fd, buffer, sizeof buffer, 0);
        if (count <= 0) return std::nullopt;
        received.append(buffer, static_cast<std::size_t>(count));
    }
    const std::size_t end = received.find("\r\n");
    if (end == std::string::npos) return std::nullopt;
    return received.substr(0, end);
}

// "HTTP/1.1 200 OK" gives 200.
std::optional<int> StatusOf(std::string_view line) {
    if (!line.starts_with("HTTP/1.")) return std::nullopt;
    const std::size_t space = line.find(' ');
    // The code needs a space and three characters after it: "HTTP/1.1 200" has its space at 8 and
    // just reaches the 12 characters asked for.
    if (space == std::string_view::npos || line.size() < space + 4) return std::nullopt;
    const std::string_view digits = line.substr(space + 1, 3);
    int status = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), status);
    // All three characters must be digits, so "20x" is refused, and so is "099" for being under
    // 100.
    if (error != std::errc{} || end != digits.data() + digits.size() || status < 100) {
        return std::nullopt;
    }
    return status;
}

} // namespace

HttpPoster::HttpPoster(HttpEndpoint target, std::chrono::milliseconds waitBound)
    : endpoint(std::move(target))
    , timeout(waitBound) {}

std::optional<int> HttpPoster::Post(const std::string& contentType, const std::string& body,
                                    const Headers& headers) const {
    const std::unique_ptr<Socket> socket = Connect(endpoint, timeout);
    if (!socket || !SendAll(socket->Fd(), Request(contentType, body, headers))) {
        return std::nullopt;
    }
    const std::optional<std::string> statusLine = ReceiveStatusLine(socket->Fd());
    if (!statusLine) return std::nullopt;
    return StatusOf(*statusLine);
}

// The empty line after the headers separates them from the body. Content-Length counts bytes,
// which is what body.size() gives, not characters.
std::string HttpPoster::Request(const std::string& contentType, const std::string& body,
                                const Headers& headers) const {
    std::string request =
        fmt::format("POST {} HTTP/1.1\r\n"
                    "Host: {}:{}\r\n"
                    "Content-Type: {}\r\n"
                    "Content-Length: {}\r\n"
                    "Connection: close\r\n",
                    endpoint.path, endpoint.host, endpoint.port, contentType, body.size());
    for (const auto& [name, value] : headers) request += fmt::format("{}: {}\r\n", name, value);
    return request + "\r\n" + body;
}

} // namespace td
