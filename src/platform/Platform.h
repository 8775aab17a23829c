#pragma once

#include "engine/Singleton.h"
#include "platform/URLOpener.h"

#include <memory>

namespace td {

// The services of the device beyond the engine that the game asks for: for now, opening an
// address. The front end hands in the real ones it has; whatever it leaves out is a recording
// stand-in, so that a headless game and every test run without touching the desktop.
class Platform final : public engine::Singleton<Platform> {
public:
    struct Setup {
        // A RecordingURLOpener when none is given.
        std::unique_ptr<URLOpener> urlOpener;
    };

    explicit Platform(Setup setup);

    URLOpener& GetURLOpener() { return *urlOpener; }

private:
    std::unique_ptr<URLOpener> urlOpener;
};

} // namespace td
