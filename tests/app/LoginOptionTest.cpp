#include "gamesupport/ProgramRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using support::ProgramRun;
using testing::MatchesRegex;

// Both commands that play take changes to how the publisher's login answers; a bad one stops the
// run with one line saying which and why, and exits 2 as any bad argument does.
TEST(LoginOption, PlayAndSimTakeGoodChangesAndRefuseBadOnesSayingWhy) {
    struct Case {
        const char* arguments;
        int exitCode;
        const char* err;
    };
    const Case cases[] = {
        {"sim --frames 10 --login delay=2", 0, ""},
        {"sim --frames 10 --login fail=1001,failTimes=1,message=busy", 0, ""},
        {"sim --frames 10 --login delay=-1", 2,
         "tdgame: --login: delay=-1: expected seconds of 0 or more, or never[^\n]*\n"},
        {"sim --frames 10 --login fail=x", 2,
         "tdgame: --login: fail=x: expected a failure code, or 0 for none[^\n]*\n"},
        {"sim --frames 10 --login failTimes=1.5", 2,
         "tdgame: --login: failTimes=1.5: expected a count of 0 or more[^\n]*\n"},
        {"sim --frames 10 --login wait=1", 2,
         "tdgame: --login: wait: expected delay, fail, failTimes or message[^\n]*\n"},
        {"play --screenshot /dev/null --frames 1 --login delay", 2,
         "tdgame: --login: delay: expected key=value[^\n]*\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = ProgramRun::Of(std::string(c.arguments) + " --accept-privacy");
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << ": " << run.err;
        if (c.exitCode == 2) {
            EXPECT_THAT(run.err, MatchesRegex(c.err)) << c.arguments;
            EXPECT_EQ(run.out, "") << c.arguments;
        }
    }
}

} // namespace
