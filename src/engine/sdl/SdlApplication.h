#pragma once

#include "engine/Application.h"

#include <string>

namespace engine {

// The desktop as the game sees it: links open in the player's browser.
class SdlApplication final : public Application {
public:
    explicit SdlApplication(Facts deviceFacts)
        : Application(std::move(deviceFacts)) {}

    void OpenURL(const std::string& url) override;
};

} // namespace engine
