#pragma once

#include "platform/AnalyticsClient.h"

#include <vector>

namespace td {

// The analytics client of headless runs and tests: what the game tells it is noted in memory,
// nothing leaves the process. A test can make it refuse to store events, as a full disk would.
class RecordingAnalyticsClient final : public AnalyticsClient {
public:
    struct Started {
        std::string clientId;
        std::string channel;
        std::string version;
        bool deliver = false;
    };
    struct Tracked {
        std::string userId;
        std::string event;
        Properties properties;
    };

    void DeliverTo(std::optional<HttpEndpoint> endpoint) override { deliveredTo = endpoint; }
    void Start(const std::string& clientId, const std::string& channel, const std::string& version,
               bool deliver) override {
        started = Started{clientId, channel, version, deliver};
    }
    void SetUserId(const std::string& id) override { userId = id; }
    bool Track(const std::string& event, const Properties& properties) override {
        if (!started || refusingWrites) return false;
        tracked.push_back({userId, event, properties});
        return true;
    }
    void StartCrashReport() override { crashReportStarted = true; }

    void RefuseWrites(bool refuse) { refusingWrites = refuse; }

    const std::optional<HttpEndpoint>& DeliveredTo() const { return deliveredTo; }
    const std::optional<Started>& StartedWith() const { return started; }
    const std::vector<Tracked>& TrackedEvents() const { return tracked; }
    bool IsCrashReportStarted() const { return crashReportStarted; }

private:
    std::optional<HttpEndpoint> deliveredTo;
    std::optional<Started> started;
    std::string userId;
    std::vector<Tracked> tracked;
    bool refusingWrites = false;
    bool crashReportStarted = false;
};

} // namespace td
