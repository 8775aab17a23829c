#pragma once

#include "platform/HttpEndpoint.h"

#include <chrono>
#include <map>
#include <optional>
#include <string>

namespace td {

// Posts one body to a plain http: endpoint over a TCP socket of its own and reads the status of
// the answer: HTTP/1.1, one request per connection, nothing kept between posts. Every wait on
// the network is bounded by the timeout, so whoever waits for a post (a worker being joined at
// shutdown) waits that long at most per step. It blocks: call it off the game's frame.
class HttpPoster final {
public:
    using Headers = std::map<std::string, std::string>;

    HttpPoster(HttpEndpoint endpoint, std::chrono::milliseconds timeout);

    // The status code of the answer; none when no answer came (no connection, a timeout, an
    // answer that is not HTTP).
    std::optional<int> Post(const std::string& contentType, const std::string& body,
                            const Headers& headers = {}) const;

private:
    std::string Request(const std::string& contentType, const std::string& body,
                        const Headers& headers) const;

    HttpEndpoint endpoint;
    std::chrono::milliseconds timeout;
};

} // namespace td
