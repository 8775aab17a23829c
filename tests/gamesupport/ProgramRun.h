#pragma once

#include <filesystem>
#include <string>

namespace support {

// One run of the real `tdgame` program, as a player or a script would start it.
struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;

    // `arguments` are passed through the shell as written; tests quote what needs quoting.
    // Standard input is empty, or `input` when given.
    static ProgramRun Of(const std::string& arguments, const std::string& input = "");
    // The same for a copy of the program elsewhere, as a package would install it.
    static ProgramRun OfCopy(const std::filesystem::path& program, const std::string& arguments,
                             const std::string& input = "");
    // The same, started by the shell after `launcher`: settings and a program the shell runs
    // the game under, such as "ulimit -f 64; exec " or "setpriv ... ".
    static ProgramRun Under(const std::string& launcher, const std::string& arguments);

private:
    static ProgramRun Started(const std::string& program, const std::string& arguments,
                              const std::string& input);
};

} // namespace support
