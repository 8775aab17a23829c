/*
 * Starts the opener program for an address and remembers its process until it has been collected.
 * Launch first collects finished openers, then starts https and file addresses directly and others
 * only if HasHandler finds a program for their scheme. That query is waited for through OutputOf,
 * while openers are left running and polled by CollectFinished.
 */
#include "platform/DesktopURLOpener.h"

#include "engine/Log.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <vector>

// POSIX leaves this declaration to the program; passing it on gives the started programs the
// game's environment.
extern char** environ;

namespace td {

namespace {

// Expects a status of a process that has ended, by exit or by signal.
std::string HowItEnded(int status) {
    if (WIFSIGNALED(status)) return fmt::format("killed by signal {}", WTERMSIG(status));
    return fmt::format("exit code {}", WEXITSTATUS(status));
}

// What a program started with `arguments` (its name first) writes before it ends; nothing when
// it cannot start or ends in failure. It is waited for: a query answers at once.
std::string OutputOf(std::vector<std::string> arguments) {
    int ends[2];
    // Close-on-exec keeps the pipe's own descriptors out of started programs; the copy made on
    // standard output stays open in the child.
    if (pipe2(ends, O_CLOEXEC) != 0) return "";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int failure = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The game's own write end must go before reading, or the read would never see the end of the
    // output.
    close(ends[1]);
    std::string output;
    char buffer[256];
    for (ssize_t got; failure == 0 && (got = read(ends[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(got));
    close(ends[0]);
    int status = 0;
    // Waited for only after reading to the end, since a child blocked on a full pipe would never
    // finish. After a failed start there is no process to wait for.
    if (failure != 0 || waitpid(pid, &status, 0) != pid) return "";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? output : "";
}

} // namespace

DesktopURLOpener::DesktopURLOpener(std::string openerProgram, std::string handlerQueryProgram)
    : program(std::move(openerProgram))
    , handlerQuery(std::move(handlerQueryProgram)) {}

DesktopURLOpener::~DesktopURLOpener() {
    CollectFinished();
}

void DesktopURLOpener::Launch(const std::string& address) {
    CollectFinished();
    if (address.starts_with("https://") || address.starts_with("file://")) {
        Start(address);
        return;
    }
    // "abc:def" gives "abc"; without a colon the whole address is taken as the scheme.
    const std::string_view scheme = std::string_view(address).substr(0, address.find(':'));
    if (!HasHandler(scheme)) {
        engine::Log::Message(fmt::format(
            "the link {} is not opened: nothing on this desktop opens {}: links", address, scheme));
        return;
    }
    Start(address);
}

void DesktopURLOpener::Start(const std::string& address) {
    // The argument array wants writable char pointers, so both strings are copied.
    std::string name = program;
    std::string argument = address;
    char* const arguments[] = {name.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // The error number is returned rather than left in errno, which is why the warning below reads
    // `failure`.
    const int failure = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, arguments, environ);
    if (failure != 0) {
        engine::Log::Warning(fmt::format("cannot open {}: {} does not start: {}", address, program,
                                         std::strerror(failure)));
        return;
    }
    running.push_back({pid, address});
}

// Asks "xdg-mime query default x-scheme-handler/<scheme>", which prints the handler's desktop
// file, or nothing when there is none. A desktop without xdg-mime has no handler we could know.
bool DesktopURLOpener::HasHandler(std::string_view scheme) const {
    const std::string answer =
        OutputOf({handlerQuery, "query", "default", "x-scheme-handler/" + std::string(scheme)});
    // The answer ends in a line feed, so only something other than white space counts as a
    // handler.
    return answer.find_first_not_of(" \t\r\n") != std::string::npos;
}

void DesktopURLOpener::CollectFinished() {
    std::erase_if(running, [this](const Started& started) {
        int status = 0;
        // A program still running gives 0 here and stays in the list. A finished one is reaped by
        // this very call, so its entry must go with it.
        if (waitpid(started.pid, &status, WNOHANG) != started.pid) return false;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            engine::Log::Warning(fmt::format("{} could not open {} ({})", program, started.address,
                                             HowItEnded(status)));
        }
        return true;
    });
}

} // namespace td
