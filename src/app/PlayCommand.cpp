/*
 * Registers the options of the play command and runs the game in one of three ways: in a window
 * until the player quits, for a fixed number of frames that ends in a picture, or headless when no
 * display can be opened. Run chooses between them by whether SDL starts. The constructor binds the
 * options to this object's members, so parsing must be over before Run reads them. Whether
 * somebody watches the run then decides the save it opens and what a save fault does.
 */
#include "app/PlayCommand.h"

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/LanguageOption.h"
#include "app/OffersOption.h"
#include "app/ScriptedKeys.h"
#include "app/SimCommand.h"
#include "app/SkillCaster.h"
#include "app/StageLoop.h"
#include "app/WholeNumberIn.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/sdl/FramePacer.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlError.h"
#include "engine/sdl/SdlFont.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlRenderDevice.h"
#include "engine/sdl/SdlSystem.h"
#include "engine/sdl/SdlWindow.h"
#include "game/Game.h"
#include "game/GameFacts.h"
#include "platform/DesktopURLOpener.h"

#include <fmt/format.h>

#include <ostream>

namespace td {

PlayCommand::PlayCommand(CLI::App& parent)
    : command(parent.add_subcommand("play", "Play the game in its window (the default)")) {
    command->add_flag("--accept-privacy", save.acceptPrivacy,
                      "Store the privacy consent first, as a player who agreed would");
    options.AddTo(*command);
    options.AddAdsTo(*command);
    options.AddLoginTo(*command);
    // The exclusion looks --save-dir up by name at once, so the shared options have to be added
    // before this one.
    command->add_option("--level", save.level, "Play this stage level, on a scratch save in memory")
        ->check(WholeNumberIn(Eu_FX::Level))
        ->excludes("--save-dir");
    AddLanguageOption(*command, save.language);
    CLI::Option* shot = command->add_option(
        "--screenshot", screenshot,
        "Run --frames frames without a display and write the last one to this PNG file");
    command->add_option("--frames", frames, "Frames to run for --screenshot, at 1/60 s each")
        ->check(WholeNumberIn({.least = 1, .most = SimCommand::kMaxFrames}))
        ->needs(shot);
    // Together with the needs above, this makes the two options a pair: giving either without the
    // other is a parse error. It stands here because --frames must be registered before it can be
    // looked up by name.
    shot->needs("--frames");
    command
        ->add_option_function<std::string>(
            "--bot", [this](const std::string& name) { bot = StageLoop::PlayerNames().at(name); },
            "Who holds the finger for --screenshot: none, aim (on the enemy nearest "
            "the wall), skills (aim, and spend every full gem on the skill bars) or player "
            "(aim and cast as a person would: late, at a hand's speed, a little off)")
        ->check(CLI::IsMember(StageLoop::PlayerNames()))
        ->needs(shot);
    AddOffersOption(*command, takesOffers)->needs(shot);
    command
        ->add_option_function<std::string>(
            "--skill", [this](const std::string& name) { skill = ParseSkillName(name); },
            "Cast this skill (Fire, Laser, ...) once enemies are in reach, an aimed one "
            "dragged onto the enemies and let go, the finger aiming as the bot's before and "
            "after")
        ->check([](const std::string& name) {
            // A CLI11 check returns an empty text to accept the value and an error message to
            // refuse it.
            return ParseSkillName(name) ? std::string() : "no skill is named " + name;
        })
        ->needs(shot);
    command
        ->add_option_function<std::vector<std::string>>(
            "--press",
            [this](const std::vector<std::string>& texts) {
                // The texts of repeated --press options arrive together in one list. Each has
                // passed ScriptedKeys::Check by now, which is what allows the result of Parse to
                // be dereferenced untested.
                for (const std::string& text : texts) keys.Add(*ScriptedKeys::Parse(text));
            },
            "Press a key just before a frame of --screenshot, as KEY@FRAME: P@600 pauses (P or "
            "Space pause and resume), F@120 switches double speed; may be given again")
        ->check(CLI::Validator(ScriptedKeys::Check, "KEY@FRAME"))
        ->needs(shot);
    command->add_option("--font", font,
                        "Font file for the texts (default: WenQuanYi Micro Hei, by fontconfig)");
}

int PlayCommand::Run(const Context& context) const {
    // Before a window opens for a game that could not keep its save.
    options.CheckSaveFolder();
    const engine::SdlSystem::Video video =
        screenshot ? engine::SdlSystem::Video::Offscreen : engine::SdlSystem::Video::Display;
    // Held in an optional so that the try covers the start of SDL alone, and an error from the
    // game itself is not taken for a missing display. It lives until Run returns, so the window
    // made in RunOnScreen is gone before SDL shuts down.
    std::optional<engine::SdlSystem> system;
    try {
        system.emplace(video);
    } catch (const engine::SdlError& error) {
        // A screenshot already asked for no display, and a headless run could not draw its
        // picture, so the error goes on to the caller.
        if (screenshot) throw;
        return RunHeadless(context, error.what());
    }
    return RunOnScreen(context);
}

engine::Engine::Setup PlayCommand::SetupFor(const std::filesystem::path& executable,
                                            bool watched) const {
    // A player at the window is told on screen, and plays on; a run nobody watches stops.
    return options.HeadlessSetup(executable, SaveChoice(watched),
                                 watched ? GameOptions::SaveFault::Tell
                                         : GameOptions::SaveFault::Refuse);
}

GameOptions::DefaultSave PlayCommand::SaveChoice(bool watched) const {
    // --level never comes with --save-dir.
    return watched && !save.level ? GameOptions::DefaultSave::Players
                                  : GameOptions::DefaultSave::Scratch;
}

void PlayCommand::PrepareSave() const {
    save.Apply();
}

int PlayCommand::RunHeadless(const Context& context, const std::string& why) const {
    context.out << fmt::format("play: {}; playing {} stages headless with the aiming bot instead\n",
                               why, kHeadlessStages);
    // Nobody watches this run, so the engine and the platform are both set up with the choice for
    // an unwatched game; the two must agree on the save. The save is prepared through a callback,
    // as the game is made inside RunStages.
    const bool played = HeadlessRun::RunStages(
        SetupFor(context.executable, false), options.PlatformSetup(SaveChoice(false)),
        {.count = kHeadlessStages, .loop = {.player = StageLoop::Player::AimBot}, .name = "play"},
        [this] { PrepareSave(); }, context.out);
    return played ? 0 : CommandLine::kNotPlayed;
}

int PlayCommand::RunOnScreen(const Context& context) const {
    // Declared before the device and the game, and so destroyed after them: the device draws into
    // this window.
    engine::SdlWindow window(GameFacts::Product());
    engine::Engine::Setup setup = SetupFor(context.executable, !screenshot);
    // A screenshot is a replay: the same frames, the same picture, whatever the machine's speed.
    setup.clock = screenshot ? engine::Clock::Kind::Simulated : engine::Clock::Kind::Real;
    const engine::Letterbox::Area area = window.Area();
    setup.device.screen = engine::ScreenSize{area.width, area.height};
    auto device = std::make_unique<engine::SdlRenderDevice>(
        window, engine::SdlFont::Locate(font),
        screenshot ? engine::SdlRenderDevice::Kind::Software
                   : engine::SdlRenderDevice::Kind::Accelerated);
    // The device is handed to the setup and then to the game, so this reference is what is left to
    // reach it by. It is valid only while the game lives.
    engine::SdlRenderDevice& screen = *device;
    setup.render = std::move(device);
    setup.audio = std::make_unique<engine::SdlAudioDevice>();
    // A screenshot is no place to open the player's browser, nor to queue analytics beside a
    // save; its links and records are only noted.
    Platform::Setup platform{.adChanges = options.ads, .loginChanges = options.login};
    if (!screenshot) {
        platform = options.PlatformSetup(SaveChoice(true));
        platform.urlOpener = std::make_unique<DesktopURLOpener>();
    }
    Game game(std::move(setup), std::move(platform));
    // The save is prepared once the game is built and before its first frame is stepped.
    PrepareSave();
    if (screenshot) {
        Shoot(game, screen, context);
    } else {
        engine::SdlInput input(window);
        PlayUntilQuit(game, input, screen, context.out);
    }
    return 0;
}

void PlayCommand::PlayUntilQuit(Game& game, engine::SdlInput& input,
                                engine::SdlRenderDevice& screen, std::ostream& out) const {
    engine::Engine& engine = game.GetEngine();
    const engine::Application& application = engine.GetApplication();
    engine::FramePacer pacer(Game::kFrameTime);
    // The person at the window presses the buttons, so the loop is told not to tap the windows
    // itself.
    StageLoop stages(game, nullptr, {.tapsWindows = false});
    bool toldWhyStopped = false;
    while (!application.IsQuitRequested()) {
        if (application.IsPaused()) {
            input.WaitWhilePaused(engine, screen);
            // No frame is stepped while paused. Going back to the loop's condition lets a quit
            // that came during the pause end the game.
            continue;
        }
        input.Poll(engine);
        stages.StepFrame();
        // The window shows an empty field from here on; the terminal says why.
        if (!toldWhyStopped && !stages.StopReason().empty()) {
            out << "play: no further stage: " << stages.StopReason() << std::endl;
            toldWhyStopped = true;
        }
        // The wait comes after the step, so the time that input and drawing took counts toward the
        // frame.
        pacer.WaitForNextFrame();
    }
}

void PlayCommand::Shoot(Game& game, engine::SdlRenderDevice& screen, const Context& context) const {
    std::optional<SkillCaster> caster;
    // Without --skill there is no caster, and the player chosen by --bot holds the finger.
    if (skill) caster.emplace(game.GetEngine(), *skill);
    // A skill is played by a finger: the caster holds it, and aims with it as the bot would.
    const StageLoop::Player player = caster ? StageLoop::Player::Person : bot;
    StageLoop stages(game, nullptr, {.player = player, .takesOffers = takesOffers});
    engine::Input& input = game.GetEngine().GetInput();
    // Stops one frame short, because the last one is stepped below with the capture on. With
    // --frames 600 this runs frames 1 to 599; with --frames 1 it does not run at all.
    for (long long frame = 1; frame < frames; ++frame) {
        // The caster moves the finger before the step, so the frame printed is the one about to
        // run, counted from 1 as in --press.
        if (caster && caster->BeforeFrame()) {
            context.out << fmt::format("play: cast {} at frame {}\n", SkillName(*skill), frame);
        }
        keys.PressDue(frame, input);
        stages.StepFrame();
    }
    // The last frame gets its keys too, so P@600 still works with --frames 600.
    keys.PressDue(frames, input);
    // The capture has to be asked for before the step that draws the frame; LastCapture is read
    // only after it.
    screen.CaptureNextFrame();
    stages.StepFrame();
    screen.LastCapture()->SavePng(*screenshot);
    context.out << fmt::format("play: frames={} screenshot={}\n", frames, screenshot->string());
}

} // namespace td
