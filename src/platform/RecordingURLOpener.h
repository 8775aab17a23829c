#pragma once

#include "platform/URLOpener.h"

#include <string>
#include <vector>

namespace td {

// The opener of headless runs and tests: addresses are noted, nothing is opened.
class RecordingURLOpener final : public URLOpener {
public:
    const std::vector<std::string>& Opened() const { return opened; }

protected:
    void Launch(const std::string& address) override { opened.push_back(address); }

private:
    std::vector<std::string> opened;
};

} // namespace td
