#include "app/HeadlessRun.h"

#include "core/Game.h"
#include "core/GameLoader.h"
#include "engine/HeadlessRenderDevice.h"

#include <fmt/format.h>

#include <chrono>
#include <ostream>

namespace td {

void HeadlessRun::Run(engine::Engine::Setup setup, long long frames, const Prepare& prepare,
                      std::ostream& out) {
    const auto wallStart = std::chrono::steady_clock::now();
    auto device = std::make_unique<engine::HeadlessRenderDevice>();
    const engine::HeadlessRenderDevice& screen = *device;
    setup.render = std::move(device);
    Game game(std::move(setup));
    prepare();
    for (long long frame = 0; frame < frames; ++frame) game.StepFrame();
    const std::chrono::duration<double, std::milli> wall =
        std::chrono::steady_clock::now() - wallStart;

    const engine::Clock& clock = game.GetEngine().GetClock();
    const bool consented =
        GameLoader::Instance() && GameLoader::Instance()->HasPassedPrivacyPolicy();
    // What the last frame would have put on the screen, so a headless run shows it drew.
    out << fmt::format(
        "sim: frames={} game_seconds={:.3f} wall_ms={:.1f} consent={} drawn=world:{},ui:{}\n",
        clock.FrameCount(), clock.TimeSinceStart(), wall.count(), consented ? "given" : "waiting",
        screen.LastWorldItems(), screen.LastInterfaceItems());
}

} // namespace td
