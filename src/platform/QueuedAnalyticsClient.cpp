/*
 * Writes each tracked event into a queue as a line of JSON and, when given an endpoint, posts the
 * queued lines from a worker thread. Track stores the line first and then wakes the worker, which
 * posts what is pending in one body and drops it on success. wakeMutex guards the two flags the
 * threads share, linesAdded and stopping. DeliverTo has to come before Start, which hands the
 * worker its own copy of the endpoint.
 */
#include "platform/QueuedAnalyticsClient.h"

#include "engine/Clock.h"
#include "platform/HttpPoster.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace td {

namespace {

constexpr const char* kContentType = "application/x-ndjson";

// The local time as ISO 8601 has it: "2026-12-23T12:00:00".
std::string IsoLocalNow() {
    const engine::DateTime now = engine::Clock::Instance()->LocalNow();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", now.year, now.month, now.day,
                       now.hour, now.minute, now.second);
}

// One JSON object on one line: the dump escapes every line feed inside a text.
std::string LineOf(const std::string& userId, const std::string& event,
                   const AnalyticsClient::Properties& properties) {
    const nlohmann::json line = {
        {"time", IsoLocalNow()}, {"user", userId}, {"event", event}, {"properties", properties}};
    return line.dump();
}

std::string BodyOf(const std::vector<std::string>& lines) {
    std::string body;
    for (const std::string& line : lines) body += line + '\n';
    return body;
}

bool IsSuccess(std::optional<int> status) {
    return status && *status >= 200 && *status < 300;
}

} // namespace

QueuedAnalyticsClient::QueuedAnalyticsClient(std::optional<std::filesystem::path> folder)
    : queue(std::move(folder)) {}

QueuedAnalyticsClient::~QueuedAnalyticsClient() {
    // There is no worker to stop unless Start began a delivery.
    if (!worker.joinable()) return;
    {
        // Set under the lock so that the worker cannot check the flag, miss the change and then
        // sleep through the notification.
        const std::lock_guard lock(wakeMutex);
        stopping = true;
    }
    wake.notify_one();
    worker.join();
}

void QueuedAnalyticsClient::DeliverTo(std::optional<HttpEndpoint> to) {
    endpoint = std::move(to);
}

void QueuedAnalyticsClient::Start(const std::string& clientId, const std::string& channel,
                                  const std::string& version, bool deliver) {
    if (started) return;
    started = true;
    if (deliver && endpoint) StartDelivery(*endpoint, {clientId, channel, version});
}

void QueuedAnalyticsClient::SetUserId(const std::string& id) {
    userId = id;
}

bool QueuedAnalyticsClient::Track(const std::string& event, const Properties& properties) {
    // Before Start nothing is stored, and a line the queue could not take is reported to the
    // caller as false.
    if (!started || !queue.Append(LineOf(userId, event, properties))) return false;
    {
        const std::lock_guard lock(wakeMutex);
        linesAdded = true;
    }
    wake.notify_one();
    return true;
}

// The flag is set without the lock because the worker that shares it does not exist yet.
void QueuedAnalyticsClient::StartDelivery(const HttpEndpoint& to, Identity identity) {
    // Lines an earlier run left in the queue go first.
    linesAdded = true;
    worker = std::thread(
        [this, to, identity = std::move(identity)] { DeliverUntilStopped(to, identity); });
}

void QueuedAnalyticsClient::DeliverUntilStopped(const HttpEndpoint& to, const Identity& identity) {
    std::unique_lock lock(wakeMutex);
    while (true) {
        // Returns at once if a flag is already set; otherwise it wakes on a notification or after
        // kRetryAfter, and that timeout also leads to a delivery, which is how a failed post gets
        // its retry.
        wake.wait_for(lock, kRetryAfter, [this] { return stopping || linesAdded; });
        if (stopping) return;
        // Cleared before the queue is read: an event tracked during the post sets it again and
        // brings another round.
        linesAdded = false;
        // Released during the post, or Track and the destructor would wait on the network for this
        // lock.
        lock.unlock();
        DeliverPending(to, identity);
        lock.lock();
    }
}

void QueuedAnalyticsClient::DeliverPending(const HttpEndpoint& to, const Identity& identity) {
    const std::vector<std::string> lines = queue.Pending();
    if (lines.empty()) return;
    const HttpPoster poster(to, kNetworkTimeout);
    const HttpPoster::Headers headers = {{"X-Analytics-Client", identity.clientId},
                                         {"X-Analytics-Channel", identity.channel},
                                         {"X-Analytics-Version", identity.version}};
    // A failed post keeps every line for the next try.
    if (IsSuccess(poster.Post(kContentType, BodyOf(lines), headers))) queue.DropFirst(lines.size());
}

} // namespace td
