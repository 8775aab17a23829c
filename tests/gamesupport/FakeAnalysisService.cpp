/*
 * Stands in for the analytics service by handing the manager clients that all write into one
 * shared object. A client's start either reports ready at once or parks its callback until the
 * test releases it, and each send is counted, then kept or refused. Kept payloads stay encoded and
 * are decoded only when the test reads them.
 */
#include "gamesupport/FakeAnalysisService.h"

#include "persistence/Tool_RunTime.h"

#include <gtest/gtest.h>

#include <memory>

namespace support {

namespace {

// Always returns at least one part: "a;b;" gives "a", "b" and "", and an empty text gives one
// empty part. On the last part end is npos, and substr cuts the oversized length to what remains.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

} // namespace

// Holds a plain reference to the service, as does the factory's lambda, so the service must
// outlive both.
class FakeAnalysisService::Client final : public td::AnalysisInterface {
public:
    explicit Client(FakeAnalysisService& owner)
        : service(owner) {}

    void Init(std::function<void()> onReady) override {
        if (service.readyAtInit) {
            onReady();
        } else {
            // There is one slot: a second late client replaces the callback of the first.
            service.pendingReady = std::move(onReady);
        }
    }

    bool Send(const std::string& data) override {
        ++service.attempts;
        if (service.refusing) return false;
        service.taken.push_back(data);
        return true;
    }

private:
    FakeAnalysisService& service;
};

void FakeAnalysisService::BecomeReady() {
    ASSERT_TRUE(pendingReady) << "no client is waiting to start";
    // Moved out and cleared before the call, so a callback parked while ready() runs is not wiped.
    std::function<void()> ready = std::move(pendingReady);
    pendingReady = nullptr;
    ready();
}

td::AnalysisManager::InterfaceFactory FakeAnalysisService::Factory() {
    return [this]() -> std::unique_ptr<td::AnalysisInterface> {
        ++clientsMade;
        return std::make_unique<Client>(*this);
    };
}

std::vector<std::string> FakeAnalysisService::Batches() const {
    std::vector<std::string> batches;
    for (const std::string& payload : taken) batches.push_back(BatchOf(payload));
    return batches;
}

std::vector<std::string> FakeAnalysisService::Records() const {
    std::vector<std::string> records;
    for (const std::string& batch : Batches()) {
        for (std::string& record : RecordsOf(batch)) records.push_back(std::move(record));
    }
    return records;
}

std::string BatchOf(const std::string& payload) {
    // A wrong prefix fails the test but does not stop the decoding. A payload shorter than two
    // characters makes substr(2) throw.
    EXPECT_EQ(payload.substr(0, 2), "GD") << payload;
    return td::Tool_RunTime::Decompress(td::Tool_RunTime::FromFX(payload.substr(2)));
}

std::vector<std::string> RecordsOf(const std::string& batch) {
    return Split(batch, ';');
}

std::vector<std::string> FieldsOf(const std::string& record) {
    return Split(record, '|');
}

} // namespace support
