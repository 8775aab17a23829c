/*
 * Boots the game without a window, steps it as fast as the machine allows and prints what came of
 * it as text or JSON. The three entry points share one order: a render device goes into the setup,
 * the setup into a Game, the caller's prepare step runs, and then frames are stepped. For stages,
 * a StageLoop drives the frames and calls back as a stage starts and as it finishes. Those
 * callbacks share state held by the running method. A reason to stop travels as text, empty while
 * play can go on, and ends up in the summary or in the exception.
 */
#include "app/HeadlessRun.h"

#include "app/CannotStart.h"
#include "app/SaveKept.h"
#include "app/StageLoop.h"
#include "app/StageMeter.h"
#include "app/StageVitals.h"
#include "balance/ConfigManager.h"
#include "engine/HeadlessRenderDevice.h"
#include "game/Game.h"
#include "game/GameLoader.h"
#include "game/MultiPlatformAdaptor.h"
#include "persistence/SaveData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace td {

namespace {

using WallClock = std::chrono::steady_clock;

// The summary's word for it; the line on standard error names the file and why.
constexpr const char* kSaveLost = "the save cannot be written";

// Measured on the steady clock, so a change of the system's time during a run cannot bend the
// figure.
double MillisecondsSince(WallClock::time_point start) {
    return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

const char* ResultName(Eu_StageResult result) {
    return result == Eu_StageResult::Win ? "win" : "lose";
}

// The keys match the names VitalsText prints. The JSON object keeps insertion order, so they
// follow the stage's own keys.
void AddVitals(const StageVitals& vitals, nlohmann::ordered_json& line) {
    line["pool_made"] = vitals.poolMade;
    line["pool_live"] = vitals.poolLive;
    line["pool_free"] = vitals.poolFree;
    line["objects"] = vitals.sceneObjects;
    line["objects_in_play"] = vitals.objectsInPlay;
    line["behaviours"] = vitals.behaviours;
    line["rss_kb"] = vitals.residentKb;
}

// Begins with a space because PrintStage puts it straight after the frame count, where an absent
// reading leaves nothing at all.
std::string VitalsText(const StageVitals& vitals) {
    return fmt::format(" pool_made={} pool_live={} pool_free={} objects={} objects_in_play={} "
                       "behaviours={} rss_kb={}",
                       vitals.poolMade, vitals.poolLive, vitals.poolFree, vitals.sceneObjects,
                       vitals.objectsInPlay, vitals.behaviours, vitals.residentKb);
}

// Writes one line for a finished stage. JSON carries the seconds as they are, while the text form
// rounds them to two decimals and the wall time to three.
void PrintStage(const StageLoop::StageReport& stage, const std::optional<StageVitals>& vitals,
                bool json, std::ostream& out) {
    if (json) {
        nlohmann::ordered_json line = {
            {"level", stage.level},     {"result", ResultName(stage.result)},
            {"seconds", stage.seconds}, {"wall", stage.wall},
            {"spawned", stage.spawned}, {"killed", stage.killed},
            {"frames", stage.frames},
        };
        if (vitals) AddVitals(*vitals, line);
        out << line.dump() << '\n';
        return;
    }
    out << fmt::format("level={} result={} seconds={:.2f} wall={:.3f} spawned={} killed={} "
                       "frames={}{}\n",
                       stage.level, ResultName(stage.result), stage.seconds, stage.wall,
                       stage.spawned, stage.killed, stage.frames,
                       vitals ? VitalsText(*vitals) : "");
}

// Where the player stands at the end: the next stage, the coins and the two levels bought.
struct Progress {
    int level = 0;
    int money = 0;
    int atkLv = 0;
    int skillLv = 0;

    // Reads the save through its singleton, so it has to be called while the Game still stands, as
    // RunStages does.
    static Progress OfSave() {
        SaveData& save = *SaveData::Instance();
        return {save.GetInt(Eu_FX::Level), save.GetInt(Eu_FX::Money), save.GetInt(Eu_FX::AtkLv),
                save.GetInt(Eu_FX::SkillLv)};
    }
};

struct Summary {
    const char* name = "sim";
    int stages = 0;
    double gameSeconds = 0;
    Progress progress;
    // Speed() never divides by less than 0.001 ms, so a reading of zero is harmless. For example,
    // 120 game seconds in 500 ms give 120 * 1000 / 500 = 240x.
    double wallMs = 0;
    // Empty when nothing cut the run short.
    std::string stopped;

    // How many seconds of play one second of the machine's time runs.
    double Speed() const { return gameSeconds * 1000 / std::max(wallMs, 0.001); }
};

// The reason for a stop is a line of its own before the summary in text, and a key of the same
// object in JSON.
void PrintSummary(const Summary& summary, bool json, std::ostream& out) {
    if (json) {
        nlohmann::ordered_json line = {
            {"stages", summary.stages},         {"game_seconds", summary.gameSeconds},
            {"level", summary.progress.level},  {"money", summary.progress.money},
            {"atk_lv", summary.progress.atkLv}, {"skill_lv", summary.progress.skillLv},
            {"wall_ms", summary.wallMs},        {"speed", summary.Speed()}};
        // Left out rather than written empty, so the key's presence alone tells a reader that the
        // run stopped.
        if (!summary.stopped.empty()) line["stopped"] = summary.stopped;
        out << line.dump() << '\n';
        return;
    }
    if (!summary.stopped.empty()) {
        out << fmt::format("{}: stopped: {}\n", summary.name, summary.stopped);
    }
    const Progress& progress = summary.progress;
    out << fmt::format("{}: stages={} game_seconds={:.2f} level={} money={} atk_lv={} "
                       "skill_lv={} wall_ms={:.1f} speed={:.1f}x\n",
                       summary.name, summary.stages, summary.gameSeconds, progress.level,
                       progress.money, progress.atkLv, progress.skillLv, summary.wallMs,
                       summary.Speed());
}

// Why the loop will start no further stage; empty while it goes on.
std::string WhyStopped(const StageLoop& loop) {
    // Without consent the game waits for the privacy window, which nobody here will answer.
    if (!GameLoader::Instance()->HasPassedPrivacyPolicy()) {
        return "the privacy policy is not agreed to (pass --accept-privacy)";
    }
    // Nobody here answers the dialog that explains a refused login.
    const MultiPlatformAdaptor* channel = MultiPlatformAdaptor::Instance();
    if (channel && channel->Refusal()) {
        return fmt::format("the login was refused with code {0} (see --login)",
                           *channel->Refusal());
    }
    return loop.StopReason();
}

// For runs that report only what was played: the frames' picture would cost most of each frame.
std::unique_ptr<engine::RenderDevice> Pictureless() {
    return std::make_unique<engine::HeadlessRenderDevice>(
        engine::HeadlessRenderDevice::Picture::Unwanted);
}

} // namespace

// Stops early at the first write the store loses. With a frame count of zero or less no frame is
// stepped, but the save is still prepared and checked and the line still printed.
void HeadlessRun::Run(engine::Engine::Setup setup, Platform::Setup platform, long long frames,
                      const Prepare& prepare, std::ostream& out) {
    const auto wallStart = WallClock::now();
    // Not Pictureless(), because the closing line reports what the last frame drew.
    auto device = std::make_unique<engine::HeadlessRenderDevice>();
    // Taken before the pointer is moved away. Moving a unique_ptr leaves the device where it is,
    // so the reference holds for as long as the engine keeps the device.
    const engine::HeadlessRenderDevice& screen = *device;
    setup.render = std::move(device);
    Game game(std::move(setup), std::move(platform));
    const engine::PreferenceStore& store = game.GetEngine().Store();
    prepare();
    // Comes after prepare(), so a write lost while preparing is noticed before a frame is spent on
    // it.
    SaveKept::Check(store);
    // The fault is looked at before each step, which makes the frame that lost a write the last
    // one.
    for (long long frame = 0; frame < frames && !store.FirstFault(); ++frame) game.StepFrame();

    const engine::Clock& clock = game.GetEngine().GetClock();
    const bool consented =
        GameLoader::Instance() && GameLoader::Instance()->HasPassedPrivacyPolicy();
    // What the last frame would have put on the screen, so a headless run shows it drew.
    out << fmt::format(
        "sim: frames={} game_seconds={:.3f} wall_ms={:.1f} consent={} drawn=world:{},ui:{}\n",
        clock.FrameCount(), clock.TimeSinceStart(), MillisecondsSince(wallStart),
        consented ? "given" : "waiting", screen.LastWorldItems(), screen.LastInterfaceItems());
    SaveKept::Check(store);
}

// StageLoop plays, the start callback takes readings and prints the plan, and the finish callback
// prints the stage's line. The summary is built while the Game is alive, since it reads the clock
// and the save.
bool HeadlessRun::RunStages(engine::Engine::Setup setup, Platform::Setup platform,
                            const Stages& stages, const Prepare& prepare, std::ostream& out) {
    // Started before the boot, so the summary's wall time and speed include it.
    const auto wallStart = WallClock::now();
    setup.render = Pictureless();
    Game game(std::move(setup), std::move(platform));
    const engine::PreferenceStore& store = game.GetEngine().Store();
    prepare();
    SaveKept::Check(store);
    // Taken as each stage starts, before anything of it is spawned: by then all the stage before
    // took is back, so what is in play then is what the game keeps between stages.
    std::optional<StageVitals> vitals;
    // Exists only when the caller wants measures. It is given the caller's object, and the
    // end-of-run progress is added to that same object below.
    std::optional<StageMeter> meter;
    if (stages.measures) meter.emplace(*stages.measures);
    // A copy, because the caller's stages are const. An onStart set by the caller is replaced
    // here.
    StageLoop::Options loopOptions = stages.loop;
    loopOptions.onStart = [&stages, &out, &game, &vitals, &meter] {
        if (stages.vitals) vitals = StageVitals::Of(game.GetEngine().GetScene());
        if (meter) meter->OnStageStarted();
        if (stages.plans) PlanPrinter(PlanPrinter::CurrentStage()).Print(stages.json, out);
    };
    // The callbacks refer to vitals and meter, which are declared earlier and so outlive the loop.
    StageLoop loop(
        game,
        [&stages, &out, &vitals, &meter](const StageLoop::StageReport& stage) {
            if (meter) meter->OnStageFinished(stage);
            PrintStage(stage, vitals, stages.json, out);
        },
        std::move(loopOptions));
    std::string stopped;
    // A count of zero or less plays nothing and still prints a summary. A reason found in the very
    // frame that finishes the last stage is kept too, so the run then returns false.
    while (loop.FinishedStages() < stages.count && stopped.empty()) {
        loop.StepFrame();
        // A lost write goes before other reasons, since the progress reported after it may not be
        // on disk.
        stopped = store.FirstFault() ? kSaveLost : WhyStopped(loop);
    }
    const Summary summary{stages.name,
                          loop.FinishedStages(),
                          game.GetEngine().GetClock().TimeSinceStart(),
                          Progress::OfSave(),
                          MillisecondsSince(wallStart),
                          stopped};
    PrintSummary(summary, stages.json, out);
    // Filled after an early stop as well, with the progress reached by then.
    if (stages.measures) {
        const Progress& end = summary.progress;
        stages.measures->level = end.level;
        stages.measures->money = end.money;
        stages.measures->atkLv = end.atkLv;
        stages.measures->skillLv = end.skillLv;
    }
    // Follows the summary, so the figures are already out when a lost write makes the check
    // refuse.
    SaveKept::Check(store);
    return stopped.empty();
}

PlanPrinter::Stage HeadlessRun::PlanNextStage(engine::Engine::Setup setup, const Prepare& prepare) {
    setup.render = Pictureless();
    Game game(std::move(setup));
    prepare();
    // Set by the start callback from inside StepFrame, which ends the loop below after that frame.
    std::optional<PlanPrinter::Stage> planned;
    StageLoop loop(game, nullptr,
                   {.onStart = [&planned] { planned = PlanPrinter::CurrentStage(); }});
    std::string stopped;
    while (!planned && stopped.empty()) {
        loop.StepFrame();
        stopped = WhyStopped(loop);
    }
    // Tested before the reason, so a plan caught in the same frame as a stop still counts.
    if (planned) return *planned;
    // At a lesson the loop can stop without the start callback having run, so the stage is read
    // directly.
    if (ConfigManager::Instance()->IsTeachLevel()) return PlanPrinter::CurrentStage();
    throw CannotStart("no stage started: " + stopped);
}

} // namespace td
