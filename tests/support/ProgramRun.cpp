/*
 * Runs the game's executable through the shell with no input and collects its exit code and both
 * output streams by way of temporary files.
 */
#include "support/ProgramRun.h"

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

ProgramRun ProgramRun::Of(const std::string& arguments) {
    TempFolder folder;
    const auto out = folder.Path() / "out";
    const auto err = folder.Path() / "err";
    // The shell splits `arguments`, so one string can carry several.
    const std::string command = std::string(TDGAME_EXECUTABLE) + " " + arguments + " </dev/null >" +
                                out.string() + " 2>" + err.string();
    const int status = std::system(command.c_str());
    ProgramRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Both files must be read before `folder` goes out of scope and deletes them.
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    return run;
}

} // namespace support
