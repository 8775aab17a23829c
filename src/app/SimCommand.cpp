#include "app/SimCommand.h"

#include "app/HeadlessRun.h"
#include "core/GameLoader.h"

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
    HeadlessRun::Run(
        options.HeadlessSetup(context.executable), frames,
        [this] {
            if (acceptPrivacy) GameLoader::StorePrivacyConsent();
        },
        context.out);
    return 0;
}

} // namespace td
