/*
 * Serves HTTP on one background thread, which polls the listening socket, reads a request, records
 * it, answers and closes the connection before taking the next. The test's thread and the serving
 * thread share the request lists and the two flags under one mutex, and one condition variable
 * announces changes to either side. A request is listed as received before its answer may go out
 * and as answered after the send, so a test can act between the two.
 */
#include "support/TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string_view>

namespace support {

namespace {

// Ends a wait whose condition never comes true, so that the test fails instead of hanging.
constexpr auto kBound = std::chrono::minutes(1);
// How often the serving thread looks whether it is to stop, between connections.
constexpr int kStopCheckMilliseconds = 20;

std::size_t ContentLength(std::string_view head) {
    constexpr std::string_view kName = "Content-Length: ";
    const std::size_t at = head.find(kName);
    if (at == std::string_view::npos) return 0;
    // stoul stops at the first character that is not a digit, so "12\r\nHost: x" gives 12.
    return std::stoul(std::string(head.substr(at + kName.size())));
}

// Reads the head and as much body as it announces; what a closed connection left is kept.
TestHttpServer::Request ReadRequest(int connection) {
    std::string data;
    char buffer[4096];
    std::size_t headEnd = std::string::npos;
    std::size_t wanted = 0;
    // The 4 is the length of the blank line's "\r\n\r\n": with the head ending at 100 and a body
    // of 20, reading goes on until 124 bytes are in.
    while (headEnd == std::string::npos || data.size() < headEnd + 4 + wanted) {
        const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
        if (count <= 0) break;
        data.append(buffer, static_cast<std::size_t>(count));
        if (headEnd == std::string::npos &&
            (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
            wanted = ContentLength(std::string_view(data).substr(0, headEnd));
        }
    }
    if (headEnd == std::string::npos) return {data, ""};
    return {data.substr(0, headEnd), data.substr(headEnd + 4)};
}

} // namespace

TestHttpServer::TestHttpServer(std::vector<int> answers)
    : statuses(std::move(answers)) {
    listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays 0, which asks the system for a free one; getsockname then tells which it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(listener, 8) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::runtime_error("the test server cannot listen on localhost");
    }
    port = ntohs(address.sin_port);
    // Started last, when the socket already listens: a client that connects before Serve first
    // polls waits in the backlog.
    thread = std::thread([this] { Serve(); });
}

TestHttpServer::~TestHttpServer() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
        // Answer may be waiting for this flag, and join would then not return.
        holding = false;
    }
    changed.notify_all();
    thread.join();
    close(listener);
}

std::string TestHttpServer::Address() const {
    return "http://127.0.0.1:" + std::to_string(port) + "/collect";
}

bool TestHttpServer::WaitUntilReceived(const Condition& holds) {
    return WaitUntil(received, holds);
}

bool TestHttpServer::WaitUntilAnswered(const Condition& holds) {
    return WaitUntil(answered, holds);
}

bool TestHttpServer::WaitUntil(const std::vector<Request>& requests, const Condition& holds) {
    std::unique_lock lock(mutex);
    // `holds` runs with the mutex held, so it must not call Received() or another method that
    // locks it.
    return changed.wait_for(lock, kBound, [&] { return holds(requests); });
}

std::vector<TestHttpServer::Request> TestHttpServer::Received() const {
    const std::lock_guard lock(mutex);
    return received;
}

void TestHttpServer::HoldAnswers() {
    const std::lock_guard lock(mutex);
    holding = true;
}

void TestHttpServer::ReleaseAnswers() {
    {
        const std::lock_guard lock(mutex);
        holding = false;
    }
    changed.notify_all();
}

void TestHttpServer::Serve() {
    while (true) {
        {
            const std::lock_guard lock(mutex);
            if (stopping) return;
        }
        pollfd waiting{listener, POLLIN, 0};
        if (poll(&waiting, 1, kStopCheckMilliseconds) <= 0) continue;
        const int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        Answer(connection);
        close(connection);
    }
}

void TestHttpServer::Answer(int connection) {
    const Request request = ReadRequest(connection);
    std::unique_lock lock(mutex);
    // Taken before the request is added, so it counts from 0: statuses {500, 200} answer three
    // requests with 500, 200 and 200.
    const std::size_t index = std::min(received.size(), statuses.size() - 1);
    received.push_back(request);
    changed.notify_all();
    // Waiting lets go of the mutex, so the test can still read the lists and release the answer.
    changed.wait(lock, [this] { return !holding; });
    const std::string answer = "HTTP/1.1 " + std::to_string(statuses[index]) +
                               " Test\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    // MSG_NOSIGNAL turns a client that has already gone into a failed send; SIGPIPE would end the
    // whole test program.
    send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
    answered.push_back(request);
    changed.notify_all();
}

} // namespace support
