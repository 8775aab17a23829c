#include "app/SimCommand.h"

#include "app/BadInput.h"
#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/LanguageOption.h"
#include "app/OffersOption.h"
#include "app/WholeNumberIn.h"
#include "ui/BattlePace.h"

#include <map>
#include <string>

namespace td {

SimCommand::SimCommand(CLI::App& parent)
    : command(parent.add_subcommand("sim", "Run the game headless, for frames or for stages")) {
    // At least one frame, as for play's screenshot: a run of no frames shows nothing.
    CLI::Option* frameCount =
        command->add_option("--frames", frames, "Frames to run, at 1/60 s each")
            ->check(WholeNumberIn({.least = 1, .most = kMaxFrames}));
    CLI::Option* stageCount =
        command
            ->add_option("--stages", stages,
                         "Stages to play one after another, each started when the last ends")
            ->check(WholeNumberIn({.least = 1, .most = kMaxStages}));
    frameCount->excludes(stageCount);
    command->add_option("--level", save.level, "Set the stage level to play first")
        ->check(WholeNumberIn(Eu_FX::Level));
    AddLanguageOption(*command, save.language);
    command
        ->add_option_function<std::string>(
            "--bot", [this](const std::string& name) { bot = StageLoop::PlayerNames().at(name); },
            "Who plays the stages: none (no input), aim (a finger held on the enemy "
            "nearest the wall), skills (aim, and spend every full gem on the skill bars) or "
            "player (aim and cast as a person would: late, at a hand's speed, a little off)")
        ->check(CLI::IsMember(StageLoop::PlayerNames()))
        ->needs(stageCount);
    AddUpgradesOption(*stageCount);
    command
        ->add_option("--speed", speed,
                     "1, or 2 for double speed in every stage that offers it, switched on with "
                     "its key as a player would: two steps of 1/60 s a frame, so the stages "
                     "play out as at 1")
        ->check(CLI::IsMember({1, BattlePace::kDoubleSpeed}))
        ->needs(stageCount);
    AddOffersOption(*command, takesOffers)->needs(stageCount);
    command->add_flag("--json", json, "One JSON object per stage, and one for the summary")
        ->needs(stageCount);
    command
        ->add_flag("--plans", plans,
                   "Print each stage's spawn plan as it starts, as plan prints it (with --json, "
                   "as its JSON object)")
        ->needs(stageCount);
    command
        ->add_flag("--vitals", vitals,
                   "Add to each stage's line what the game held as it started: the object pool's "
                   "copies (made, in use, free), the scene's objects (all, and those in play), its "
                   "behaviours, and the resident memory in kB")
        ->needs(stageCount);
    command->add_flag("--accept-privacy", save.acceptPrivacy,
                      "Store the privacy consent first, as a player who agreed would");
    options.AddTo(*command);
    options.AddAdsTo(*command);
    options.AddLoginTo(*command);
}

// What the bots buy between stages: a balance run asks how far aim alone gets.
void SimCommand::AddUpgradesOption(CLI::Option& stageCount) {
    static const std::map<std::string, bool> kChoices = {{"cheaper", true}, {"none", false}};
    command
        ->add_option_function<std::string>(
            "--upgrades", [this](const std::string& choice) { buysUpgrades = kChoices.at(choice); },
            "What a bot buys between stages: cheaper (the default: the cheaper upgrade its "
            "coins cover) or none")
        ->check(CLI::IsMember(kChoices))
        ->needs(&stageCount);
}

int SimCommand::Run(const Context& context) const {
    if (!frames && !stages) throw BadInput("sim: give --frames or --stages");
    const HeadlessRun::Prepare prepare = [this] { save.Apply(); };
    // A frames run plays what it was asked even when it spends them at the privacy window: its
    // line says consent=waiting.
    if (frames) {
        HeadlessRun::Run(options.HeadlessSetup(context.executable), options.PlatformSetup(),
                         *frames, prepare, context.out);
        return 0;
    }
    const bool played =
        HeadlessRun::RunStages(options.HeadlessSetup(context.executable), options.PlatformSetup(),
                               {.count = *stages,
                                .json = json,
                                .plans = plans,
                                .vitals = vitals,
                                .loop = {.player = bot,
                                         .doubleSpeed = speed == BattlePace::kDoubleSpeed,
                                         .takesOffers = takesOffers,
                                         .buysUpgrades = buysUpgrades}},
                               prepare, context.out);
    return played ? 0 : CommandLine::kNotPlayed;
}

} // namespace td
