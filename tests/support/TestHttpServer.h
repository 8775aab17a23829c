#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace support {

// A tiny HTTP server on a free port of localhost, on a thread of its own, for the tests of what
// posts to it: it answers request n with the n-th status it was given (the last one from then
// on), one request per connection, and keeps every request it read. Answers can be held back,
// so that a test can act while a post is waiting for its answer.
class TestHttpServer final {
public:
    struct Request {
        // The request line and the headers.
        std::string head;
        std::string body;
    };
    using Condition = std::function<bool(const std::vector<Request>&)>;

    explicit TestHttpServer(std::vector<int> statuses);
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // "http://127.0.0.1:<port>/collect".
    std::string Address() const;

    // Waits until `holds` is true of the requests read so far, or of those answered, for a
    // minute at most; false when it never was.
    bool WaitUntilReceived(const Condition& holds);
    bool WaitUntilAnswered(const Condition& holds);
    std::vector<Request> Received() const;

    void HoldAnswers();
    void ReleaseAnswers();

private:
    void Serve();
    void Answer(int connection);
    bool WaitUntil(const std::vector<Request>& requests, const Condition& holds);

    std::vector<int> statuses;
    int listener = -1;
    int port = 0;

    mutable std::mutex mutex;
    std::condition_variable changed;
    std::vector<Request> received;
    std::vector<Request> answered;
    bool holding = false;
    bool stopping = false;
    std::thread thread;
};

} // namespace support
