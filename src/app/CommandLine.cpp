#include "app/CommandLine.h"

#include "app/SimCommand.h"
#include "engine/DataError.h"
#include "engine/Resources.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace td {

namespace {

int ReportBadArguments(const CLI::App& app, const CLI::ParseError& error) {
    std::cerr << app.get_name() << ": " << error.what() << " (see " << app.get_name()
              << " --help)\n";
    return CommandLine::kBadArguments;
}

} // namespace

int CommandLine::Run(int argc, char** argv) {
    CLI::App app("A lane tower-defence game: hold the wall against ten kinds of enemies.",
                 "tdgame");
    app.set_version_flag("--version", std::string("tdgame ") + TDGAME_VERSION);
    app.require_subcommand(0, 1);
    SimCommand sim(app);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::CallForAllHelp& help) {
        return app.exit(help);
    } catch (const CLI::CallForVersion& version) {
        return app.exit(version);
    } catch (const CLI::ParseError& error) {
        return ReportBadArguments(app, error);
    }

    if (!sim.Chosen()) {
        std::cerr << app.get_name() << ": no command given (see " << app.get_name() << " --help)\n";
        return kBadArguments;
    }
    const std::filesystem::path executable =
        engine::Resources::ExecutablePath(argc > 0 ? argv[0] : "");
    try {
        return sim.Run(executable, std::cout);
    } catch (const engine::DataError& error) {
        std::cerr << app.get_name() << ": " << error.what() << '\n';
        return kCannotStart;
    }
}

} // namespace td
