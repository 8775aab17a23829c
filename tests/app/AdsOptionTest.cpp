#include "gamesupport/ProgramRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using support::ProgramRun;
using testing::MatchesRegex;

// Both commands that play take changes to the simulated ad networks; a bad one stops the run
// with one line saying which and why, and exits 2 as any bad argument does.
TEST(AdsOption, PlayAndSimTakeGoodChangesAndRefuseBadOnesSayingWhy) {
    struct Case {
        const char* arguments;
        int exitCode;
        const char* err;
    };
    const Case cases[] = {
        {"sim --frames 10 --ads ylh.init=fail,kuaishou.show=hang,fill=0.5", 0, ""},
        {"sim --frames 10 --ads ylh.filled=1+2,video=30,ylh.expiresAfter=300", 0, ""},
        {"sim --frames 10 --ads ylh.init=maybe", 2,
         "tdgame: --ads: init=maybe: expected ok, fail or none[^\n]*\n"},
        {"sim --stages 1 --ads kuaishou.fill=2", 2,
         "tdgame: --ads: fill=2: expected a share from 0 to 1[^\n]*\n"},
        {"sim --frames 10 --ads hw.init=ok", 2, "tdgame: --ads: hw: no such ad network[^\n]*\n"},
        {"play --screenshot /dev/null --frames 1 --ads show=later", 2,
         "tdgame: --ads: show=later: expected success, skip, fail or hang[^\n]*\n"},
        {"sim --frames 10 --ads", 2, "tdgame: [^\n]+\n"},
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
