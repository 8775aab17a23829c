#pragma once

namespace td {

// The `tdgame` program's command line: its commands, their options, and the promise that a
// bad argument exits 2 with one line saying why, a data file that cannot load exits 1 with one
// line naming it, and a run that stops before it played what was asked exits 3.
class CommandLine final {
public:
    static constexpr int kBadArguments = 2;
    static constexpr int kCannotStart = 1;
    // The game started but could not play all that was asked: a stage run that stopped at the
    // privacy window, at a lesson, or at a stage that never ended.
    static constexpr int kNotPlayed = 3;

    static int Run(int argc, char** argv);
};

} // namespace td
