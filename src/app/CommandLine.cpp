/*
 * Builds the commands, parses the arguments, runs one command and turns known failures into an
 * exit code. Commands hook their options into the app when constructed, so all must exist before
 * parse and live until the chosen one has run. What that command returns is passed on unchanged;
 * BadInput gives 2, while data, SDL and CannotStart errors give 1, with the reason on standard
 * error.
 */
#include "app/CommandLine.h"

#include "app/AnalyticsCommand.h"
#include "app/BadInput.h"
#include "app/CannotStart.h"
#include "app/CodecCommand.h"
#include "app/PlanCommand.h"
#include "app/PlayCommand.h"
#include "app/SaveCommand.h"
#include "app/SimCommand.h"
#include "engine/DataError.h"
#include "engine/Resources.h"
#include "engine/sdl/SdlError.h"
#include "game/GameFacts.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <iostream>

namespace td {

namespace {

int ReportBadArguments(const CLI::App& app, const std::string& why) {
    std::cerr << app.get_name() << ": " << why << " (see " << app.get_name() << " --help)\n";
    return CommandLine::kBadArguments;
}

// Missing data, display, window, font or save folder: nothing the player can play without.
int ReportCannotStart(const CLI::App& app, const std::exception& error) {
    std::cerr << app.get_name() << ": " << error.what() << '\n';
    return CommandLine::kCannotStart;
}

} // namespace

int CommandLine::Run(int argc, char** argv) {
    const engine::Product game = GameFacts::Product();
    CLI::App app("A lane tower-defence game: hold the wall against ten kinds of enemies.",
                 game.name);
    app.set_version_flag("--version", game.name + " " + game.version);
    // At most one command can be chosen, so the order of the array below does not decide which one
    // runs.
    app.require_subcommand(0, 1);
    const SimCommand sim(app);
    const CodecCommand codec(app);
    const SaveCommand save(app);
    const PlanCommand plan(app);
    const PlayCommand play(app);
    const AnalyticsCommand analytics(app);
    const std::array<const Command*, 6> commands = {&play, &sim, &codec, &save, &plan, &analytics};

    // The help and version exceptions derive from ParseError in CLI11, so their handlers must come
    // first; otherwise a request for help would end as a bad argument.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::CallForAllHelp& help) {
        return app.exit(help);
    } catch (const CLI::CallForVersion& version) {
        return app.exit(version);
    } catch (const CLI::ParseError& error) {
        return ReportBadArguments(app, error.what());
    }

    const auto chosen = std::find_if(commands.begin(), commands.end(),
                                     [](const Command* command) { return command->Chosen(); });
    // Started with no command, as from a desktop icon, the game is played.
    const Command& command = chosen == commands.end() ? play : **chosen;
    // With argc at 0, argv[0] is a null pointer, so an empty string takes its place.
    const Command::Context context{
        .executable = engine::Resources::ExecutablePath(argc > 0 ? argv[0] : ""),
        .in = std::cin,
        .out = std::cout,
        .err = std::cerr,
    };
    try {
        return command.Run(context);
    } catch (const BadInput& error) {
        std::cerr << app.get_name() << ": " << error.what() << '\n';
        return kBadArguments;
    } catch (const engine::DataError& error) {
        // A folder named with --data goes into the message; otherwise the error's own text is
        // printed.
        const std::optional<std::filesystem::path> data = command.DataFolderGiven();
        std::cerr << app.get_name() << ": " << (data ? error.InFolder(*data) : error.what())
                  << '\n';
        return kCannotStart;
    } catch (const engine::SdlError& error) {
        return ReportCannotStart(app, error);
    } catch (const CannotStart& error) {
        return ReportCannotStart(app, error);
    }
}

} // namespace td
