#pragma once

#include "engine/Application.h"

#include <string>
#include <vector>

namespace engine {

// The device as the headless runner and the tests see it: links are noted, not opened.
class HeadlessApplication final : public Application {
public:
    explicit HeadlessApplication(Facts deviceFacts = {})
        : Application(std::move(deviceFacts)) {}

    void OpenURL(const std::string& url) override { openedURLs.push_back(url); }
    const std::vector<std::string>& OpenedURLs() const { return openedURLs; }

private:
    std::vector<std::string> openedURLs;
};

} // namespace engine
