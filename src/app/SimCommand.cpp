/*
 * Declares the options of the sim command and runs the game by them, for frames or for stages. The
 * constructor ties each option to a member, and Run picks the path: frames go straight to
 * HeadlessRun, while stages go through PlayRuns, which calls PlayRun once per seed. When a report
 * or a list of seeds was given, each run fills its own RunMeasures, and ReportBalance sums them up
 * after the last run. GivenLine reads the parsed options back from CLI11 for the report page.
 */
#include "app/SimCommand.h"

#include "app/BadInput.h"
#include "app/BalanceReport.h"
#include "app/CannotStart.h"
#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/LanguageOption.h"
#include "app/OffersOption.h"
#include "app/RunTally.h"
#include "app/WholeNumberIn.h"
#include "engine/Random.h"
#include "ui/BattlePace.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <string>

namespace td {

SimCommand::SimCommand(CLI::App& parent)
    : command(parent.add_subcommand("sim", "Run the game headless, for frames or for stages")) {
    // At least one frame, as for play's screenshot: a run of no frames shows nothing.
    CLI::Option* frameCount =
        command->add_option("--frames", frames, "Frames to run, at 1/60 s each")
            ->check(WholeNumberIn({.least = 1, .most = kMaxFrames}));
    // Kept in a variable because the options that only matter to stages name it in needs(), which
    // makes CLI11 refuse them without --stages.
    CLI::Option* stageCount =
        command
            ->add_option("--stages", stages,
                         "Stages to play one after another, each started when the last ends")
            ->check(WholeNumberIn({.least = 1, .most = kMaxStages}));
    // Together with the test at the top of Run, this leaves exactly one of frames and stages set.
    frameCount->excludes(stageCount);
    command->add_option("--level", save.level, "Set the stage level to play first")
        ->check(WholeNumberIn(Eu_FX::Level));
    AddLanguageOption(*command, save.language);
    // CLI11 runs the IsMember check before the callback, so at() is only asked for a name that is
    // in the map.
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
    // These calls must stay ahead of --seeds below: its excludes() looks up --seed and --save-dir
    // by name at once, and CLI11 throws when no such option has been added yet.
    options.AddTo(*command);
    options.AddAdsTo(*command);
    options.AddLoginTo(*command);

    // The balance report, and the seeds whose runs it sets side by side.
    command
        ->add_option("--report", reportFile,
                     "Write a page of the run's balance (HTML with its charts inline) to this "
                     "file, and print its summary table")
        ->needs(stageCount);
    command
        ->add_option("--seeds", seeds,
                     "Play the same run once per seed (comma-separated) on a fresh scratch save "
                     "each, and print the summary table of them all")
        ->delimiter(',')
        ->needs(stageCount)
        ->excludes("--seed")
        ->excludes("--save-dir");
}

// What the bots buy between stages: a balance run asks how far aim alone gets.
void SimCommand::AddUpgradesOption(CLI::Option& stageCount) {
    // Static because the callback reads it during parsing, when this function has long returned.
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
    std::vector<RunMeasures> measures;
    // A run that comes back false does not stop the report: its measures are summed up with the
    // others, and only the exit code tells the difference.
    const bool played = PlayRuns(context, measures);
    ReportBalance(measures, context.out);
    return played ? 0 : CommandLine::kNotPlayed;
}

bool SimCommand::PlayRuns(const Context& context, std::vector<RunMeasures>& measures) const {
    // Seeds alone are enough to measure, since their summary table is printed even without a
    // report page.
    const bool measured = reportFile || !seeds.empty();
    // A run on a fresh seed still names it, so that its report can be made again.
    const std::vector<std::uint64_t> played =
        seeds.empty() ? std::vector{options.seed.value_or(engine::Random::FreshSeed())} : seeds;
    bool playedAll = true;
    for (const std::uint64_t seed : played) {
        // A copy for each seed, so that the command's own options stay as they were parsed.
        GameOptions run = options;
        run.seed = seed;
        // The next push_back may move the elements, so the pointer to back() taken below is good
        // for this one run only.
        if (measured) measures.push_back({.seed = seed});
        // PlayRun stands left of && so that it is called even after an earlier run returned false;
        // the other way round, the remaining seeds would be skipped.
        playedAll = PlayRun(context, run, measured ? &measures.back() : nullptr) && playedAll;
    }
    return playedAll;
}

// Needs stages to be set, which Run has made sure of by the time it takes this path. The save is
// prepared anew for each run, and measures is null when no balance is wanted.
bool SimCommand::PlayRun(const Context& context, const GameOptions& run,
                         RunMeasures* measures) const {
    const HeadlessRun::Prepare prepare = [this] { save.Apply(); };
    return HeadlessRun::RunStages(run.HeadlessSetup(context.executable), run.PlatformSetup(),
                                  {.count = *stages,
                                   .json = json,
                                   .plans = plans,
                                   .vitals = vitals,
                                   .loop = {.player = bot,
                                            .doubleSpeed = speed == BattlePace::kDoubleSpeed,
                                            .takesOffers = takesOffers,
                                            .buysUpgrades = buysUpgrades},
                                   .measures = measures},
                                  prepare, context.out);
}

void SimCommand::ReportBalance(const std::vector<RunMeasures>& measures, std::ostream& out) const {
    // PlayRuns adds an entry per run only when measuring, so an empty list means that neither
    // --report nor --seeds was given.
    if (measures.empty()) return;
    std::vector<RunTally> tallies;
    for (const RunMeasures& run : measures) tallies.push_back(RunTally::Of(run));
    out << RunTally::Table(tallies);
    if (!reportFile) return;
    std::ofstream page(*reportFile, std::ios::binary);
    BalanceReport(GivenLine(), measures).Write(page);
    // Flushing first pushes the buffered text out, so this one test catches a file that did not
    // open as well as a write that failed late. The table has already been printed by then.
    if (!page.flush()) {
        throw CannotStart(fmt::format("the report {} cannot be written", reportFile->string()));
    }
}

// Options come out in the order they were added to the command, not as typed, and those left at
// their defaults are missing.
std::string SimCommand::GivenLine() const {
    std::string line = "tdgame sim";
    for (const CLI::Option* option : command->get_options()) {
        if (option->count() == 0) continue;
        line += " " + option->get_name();
        // A flag expects no value, so --json is written as its bare name.
        if (option->get_expected_max() == 0) continue;
        std::string values;
        for (const std::string& value : option->results()) {
            // Several values are joined again with the comma they were split at: seeds 1, 2 and 3
            // give --seeds 1,2,3.
            values += (values.empty() ? "" : ",") + value;
        }
        line += " " + values;
    }
    return line;
}

} // namespace td
