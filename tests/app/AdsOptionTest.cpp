#include "gamesupport/ProgramRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <span>
#include <string>

namespace {

using support::ProgramRun;
using testing::MatchesRegex;

struct Case {
    const char* arguments;
    int exitCode;
    const char* err;
};

// Each run ends as its case says; a refused one with the one line of `err` and nothing printed.
void ExpectRunsEndAsTheySay(std::span<const Case> cases) {
    for (const Case& c : cases) {
        const ProgramRun run = ProgramRun::Of(std::string(c.arguments) + " --accept-privacy");
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << ": " << run.err;
        if (c.exitCode == 2) {
            EXPECT_THAT(run.err, MatchesRegex(c.err)) << c.arguments;
            EXPECT_EQ(run.out, "") << c.arguments;
        }
    }
}

// Both commands that play take changes to the simulated ad networks; a bad one stops the run
// with one line saying which and why, and exits 2 as any bad argument does.
TEST(AdsOption, PlayAndSimTakeGoodChangesAndRefuseBadOnesSayingWhy) {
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
    ExpectRunsEndAsTheySay(cases);
}

// So do they take changes to how the publisher's login answers.
TEST(LoginOption, PlayAndSimTakeGoodChangesAndRefuseBadOnesSayingWhy) {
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
    ExpectRunsEndAsTheySay(cases);
}

} // namespace
