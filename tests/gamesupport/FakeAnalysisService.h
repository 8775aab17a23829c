#pragma once

#include "analytics/AnalysisManager.h"

#include <functional>
#include <string>
#include <vector>

namespace support {

// The outside analytics service as a test sees it: it makes the clients the manager asks for,
// keeps every payload they are handed, and can be told to start late or to refuse payloads.
// The batches come back decoded, records split, so a test reads what the service would store.
class FakeAnalysisService final {
public:
    // A client ready as soon as it is started, unless StartLate.
    void StartLate() { readyAtInit = false; }
    // The client started late is ready now.
    void BecomeReady();
    void SetRefusing(bool refuse) { refusing = refuse; }

    td::AnalysisManager::InterfaceFactory Factory();
    int ClientsMade() const { return clientsMade; }

    // Every payload handed over and taken, decoded, in order.
    std::vector<std::string> Batches() const;
    // The records of all those batches, in order.
    std::vector<std::string> Records() const;
    // Handed over, taken or not.
    int Attempts() const { return attempts; }

private:
    class Client;

    std::vector<std::string> taken;
    std::function<void()> pendingReady;
    bool readyAtInit = true;
    bool refusing = false;
    int clientsMade = 0;
    int attempts = 0;
};

// The batch a payload carries: "GD" and the batch, compressed and encoded.
std::string BatchOf(const std::string& payload);
// A batch's records: the batch split at every ";".
std::vector<std::string> RecordsOf(const std::string& batch);
// A record's fields: the record split at every "|".
std::vector<std::string> FieldsOf(const std::string& record);

} // namespace support
