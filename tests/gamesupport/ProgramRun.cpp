/*
 * Runs a program through the shell and returns its exit code and output. Of, OfCopy and Under only
 * choose how the command begins; Started writes the input file, runs the command with its three
 * streams redirected, and reads both outputs back.
 */
#include "gamesupport/ProgramRun.h"

#include "support/TempFolder.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace support {

namespace {
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}
} // namespace

ProgramRun ProgramRun::Of(const std::string& arguments, const std::string& input) {
    return OfCopy(TDGAME_EXECUTABLE, arguments, input);
}

ProgramRun ProgramRun::OfCopy(const std::filesystem::path& program, const std::string& arguments,
                              const std::string& input) {
    return Started(program.string(), arguments, input);
}

ProgramRun ProgramRun::Under(const std::string& launcher, const std::string& arguments) {
    // Joined without a space, so `launcher` must end with its own separator.
    return Started(launcher + TDGAME_EXECUTABLE, arguments, "");
}

ProgramRun ProgramRun::Started(const std::string& program, const std::string& arguments,
                               const std::string& input) {
    TempFolder folder;
    const auto in = folder.Path() / "in";
    const auto out = folder.Path() / "out";
    const auto err = folder.Path() / "err";
    // The unnamed stream closes with this statement, so the input is on file before the shell
    // opens it.
    std::ofstream(in, std::ios::binary) << input;
    const std::string command =
        program + " " + arguments + " <" + in.string() + " >" + out.string() + " 2>" + err.string();
    const int status = std::system(command.c_str());
    ProgramRun run;
    // Exit status 3 gives 3; an end by signal gives -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    return run;
}

} // namespace support
