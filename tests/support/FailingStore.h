#pragma once

#include "engine/MemoryPreferenceStore.h"

#include <string>

namespace support {

// A store in memory whose writes can be made to fail, as a disk that fills up mid-run would:
// once failing, every SetString and DeleteKey is refused (the value stays as it was), says why,
// and the first refusal is the store's fault. Reads can be made to fail too, reading as absent.
class FailingStore final : public engine::PreferenceStore {
public:
    static constexpr const char* kWhere = "/saves/prefs.sqlite";

    void FailWrites(const std::string& why) { failure = why; }
    void FailReads(const std::string& why) { readFailure = why; }

    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key) const override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void Flush() override {}
    std::vector<std::string> Keys() const override { return kept.Keys(); }
    std::string_view LastFailure() const override { return lastFailure; }
    const Fault* FirstFault() const override { return fault.why.empty() ? nullptr : &fault; }

    int RefusedWrites() const { return refused; }

private:
    // True when the write may go ahead.
    bool Allowed();
    bool ReadAllowed() const;

    engine::MemoryPreferenceStore kept;
    std::string failure;
    std::string readFailure;
    mutable std::string lastFailure;
    Fault fault{Fault::Kind::WriteLost, kWhere, ""};
    int refused = 0;
};

} // namespace support
