#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

namespace td {

// One command of `tdgame` (`sim`, `codec`, `save`): it declares its own options on the command
// line when made, and runs when the player chose it.
class Command {
public:
    // What every command runs with: the program's own file (the data folder is found beside
    // it), standard input, standard output, and standard error for a fault a command reports
    // and goes on past.
    struct Context {
        std::filesystem::path executable;
        std::istream& in;
        std::ostream& out;
        std::ostream& err;
    };

    virtual ~Command() = default;

    virtual bool Chosen() const = 0;
    // The data folder the player named with --data; nothing when the game finds its own.
    virtual std::optional<std::filesystem::path> DataFolderGiven() const = 0;
    // The exit code. Throws BadInput for input the command cannot take, and engine::DataError
    // when the game's data cannot load.
    virtual int Run(const Context& context) const = 0;
};

} // namespace td
