#pragma once

#include "platform/AnalyticsClient.h"
#include "platform/AnalyticsQueue.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace td {

// The analytics client of the desktop game, an offline queue as an outside service's SDK keeps
// one: every tracked event becomes one JSON line, {"time", "user", "event", "properties"}, in the
// queue of the save's folder (or of memory, for a run on a scratch save). Only when it is told a
// service to deliver to does it post the queue there, on a worker thread of its own, as such an
// SDK has, so that no frame ever waits on the network; lines leave the queue only once the
// service has answered with a 2xx status, and are tried again with the next event or after a
// while. Shutting the client down waits for a post under way, which its timeout bounds.
class QueuedAnalyticsClient final : public AnalyticsClient {
public:
    // How long one step of a post may wait on the network.
    static constexpr std::chrono::seconds kNetworkTimeout{5};
    // How long a delivery that failed waits before it is tried again without a new event.
    static constexpr std::chrono::seconds kRetryAfter{60};

    // `folder` is where the save lives; none keeps the queue in memory.
    explicit QueuedAnalyticsClient(std::optional<std::filesystem::path> folder);
    ~QueuedAnalyticsClient() override;

    void DeliverTo(std::optional<HttpEndpoint> endpoint) override;
    void Start(const std::string& clientId, const std::string& channel, const std::string& version,
               bool deliver) override;
    void SetUserId(const std::string& userId) override;
    bool Track(const std::string& event, const Properties& properties) override;
    // Crashes of the desktop game end in the terminal and the log, so there is no crash service
    // to start beside the queue.
    void StartCrashReport() override {}

private:
    struct Identity {
        std::string clientId;
        std::string channel;
        std::string version;
    };

    void StartDelivery(const HttpEndpoint& to, Identity identity);
    void DeliverUntilStopped(const HttpEndpoint& to, const Identity& identity);
    void DeliverPending(const HttpEndpoint& to, const Identity& identity);

    AnalyticsQueue queue;
    std::optional<HttpEndpoint> endpoint;
    bool started = false;
    std::string userId;

    std::mutex wakeMutex;
    std::condition_variable wake;
    bool linesAdded = false;
    bool stopping = false;
    std::thread worker;
};

} // namespace td
