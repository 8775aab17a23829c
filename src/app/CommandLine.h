#pragma once

namespace td {

// The `tdgame` program's command line: its commands, their options, and the promise that a
// bad argument exits 2 with one line saying why, and a data file that cannot load exits 1
// with one line naming it.
class CommandLine final {
public:
    static constexpr int kBadArguments = 2;
    static constexpr int kCannotStart = 1;

    static int Run(int argc, char** argv);
};

} // namespace td
