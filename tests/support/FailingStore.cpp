/*
 * Passes each call on to a store in memory unless a failure text is set for its kind, reads or
 * writes; an empty text means that the call works.
 */
#include "support/FailingStore.h"

namespace support {

void FailingStore::SetString(const std::string& key, const std::string& value) {
    if (Allowed()) kept.SetString(key, value);
}

void FailingStore::DeleteKey(const std::string& key) {
    if (Allowed()) kept.DeleteKey(key);
}

std::string FailingStore::GetString(const std::string& key) const {
    return ReadAllowed() ? kept.GetString(key) : std::string();
}

bool FailingStore::HasKey(const std::string& key) const {
    return ReadAllowed() && kept.HasKey(key);
}

bool FailingStore::ReadAllowed() const {
    // Assigned on success too, so a good read clears an earlier failure.
    lastFailure = readFailure;
    return readFailure.empty();
}

bool FailingStore::Allowed() {
    lastFailure = failure;
    if (failure.empty()) return true;
    if (fault.why.empty()) fault.why = failure;
    ++refused;
    return false;
}

} // namespace support
