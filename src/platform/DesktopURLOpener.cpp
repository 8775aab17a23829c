#include "platform/DesktopURLOpener.h"

#include "engine/Log.h"

#include <fmt/format.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

extern char** environ;

namespace td {

namespace {

std::string HowItEnded(int status) {
    if (WIFSIGNALED(status)) return fmt::format("killed by signal {}", WTERMSIG(status));
    return fmt::format("exit code {}", WEXITSTATUS(status));
}

} // namespace

DesktopURLOpener::DesktopURLOpener(std::string openerProgram)
    : program(std::move(openerProgram)) {}

DesktopURLOpener::~DesktopURLOpener() {
    CollectFinished();
}

void DesktopURLOpener::Launch(const std::string& address) {
    CollectFinished();
    std::string name = program;
    std::string argument = address;
    char* const arguments[] = {name.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int failure = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, arguments, environ);
    if (failure != 0) {
        engine::Log::Warning(fmt::format("cannot open {}: {} does not start: {}", address, program,
                                         std::strerror(failure)));
        return;
    }
    running.push_back({pid, address});
}

void DesktopURLOpener::CollectFinished() {
    std::erase_if(running, [this](const Started& started) {
        int status = 0;
        if (waitpid(started.pid, &status, WNOHANG) != started.pid) return false;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            engine::Log::Warning(fmt::format("{} could not open {} ({})", program, started.address,
                                             HowItEnded(status)));
        }
        return true;
    });
}

} // namespace td
