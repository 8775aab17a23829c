#include "app/SimCommand.h"

#include "core/Game.h"
#include "core/GameLoader.h"
#include "engine/HeadlessRenderDevice.h"

#include <fmt/format.h>

#include <chrono>
#include <ostream>

namespace td {

SimCommand::SimCommand(CLI::App& parent)
    : command(parent.add_subcommand("sim", "Run the game headless for a number of frames")) {
    command->add_option("--frames", frames, "Frames to run, at 1/60 s each")
        ->required()
        ->check(CLI::Range(0LL, kMaxFrames, "0 or more"));
    command->add_flag("--accept-privacy", acceptPrivacy,
                      "Store the privacy consent first, as a player who agreed would");
    options.AddTo(*command);
}

int SimCommand::Run(const Context& context) const {
    const auto wallStart = std::chrono::steady_clock::now();
    engine::Engine::Setup setup = options.HeadlessSetup(context.executable);
    auto device = std::make_unique<engine::HeadlessRenderDevice>();
    const engine::HeadlessRenderDevice& screen = *device;
    setup.render = std::move(device);
    Game game(std::move(setup));
    if (acceptPrivacy) GameLoader::StorePrivacyConsent();
    for (long long frame = 0; frame < frames; ++frame) game.StepFrame();
    const std::chrono::duration<double, std::milli> wall =
        std::chrono::steady_clock::now() - wallStart;

    const engine::Clock& clock = game.GetEngine().GetClock();
    const bool consented =
        GameLoader::Instance() && GameLoader::Instance()->HasPassedPrivacyPolicy();
    // What the last frame would have put on the screen, so a headless run shows it drew.
    context.out << fmt::format(
        "sim: frames={} game_seconds={:.3f} wall_ms={:.1f} consent={} drawn=world:{},ui:{}\n",
        clock.FrameCount(), clock.TimeSinceStart(), wall.count(), consented ? "given" : "waiting",
        screen.LastWorldItems(), screen.LastInterfaceItems());
    return 0;
}

} // namespace td
