/*
 * Drives a scripted login with made-up time and checks which answers it gives and when. A string
 * of changes is applied to a script, a login is built from that script, and a listener collects
 * each answer as text. Time is a number handed to each start and each frame, so no real clock is
 * waited on.
 */
#include "platform/PublisherLogin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Writes down every answer it is given, as "ok:<user>" or "<code>:<message>".
class Answers final : public td::PublisherLoginListener {
public:
    void OnSucceed(const td::PublisherUser* user) override {
        heard.push_back("ok:" + (user ? user->id : std::string("none")));
    }
    void OnFailed(int code, const std::string& message) override {
        heard.push_back(std::to_string(code) + ":" + message);
    }
    std::vector<std::string> heard;
};

// What each of `starts` starts, one after the other's answer, is answered with under `changes`.
std::vector<std::string> AnswersOf(const std::string& changes, int starts) {
    td::PublisherLoginScript script;
    EXPECT_EQ(script.Apply(changes), std::nullopt) << changes;
    td::PublisherLogin login(script);
    const auto answers = std::make_shared<Answers>();
    double now = 0;
    for (int i = 0; i < starts; ++i) {
        login.Start("40517", td::PublisherLogin::Orientation::Landscape, now, answers);
        // The count of answers equals `i` until this start is answered, which ends the loop; 600
        // frames of 1/60 make ten seconds, so a login that stays silent ends as a failed
        // comparison and not as an endless loop.
        for (int frame = 0; frame < 600 && answers->heard.size() == static_cast<size_t>(i);
             ++frame) {
            now += 1.0 / 60;
            login.RunFrame(now);
        }
    }
    EXPECT_EQ(login.StartCount(), starts);
    return answers->heard;
}

TEST(PublisherLogin, AnswersEachStartAsItsScriptSays) {
    struct Case {
        const char* changes;
        int starts;
        std::vector<std::string> heard;
    };
    // A code without `failTimes` fails both starts. With `failTimes=1` the first of three fails
    // and the other two succeed; a count of 0, or a code of 0, leaves nothing to fail.
    const Case cases[] = {
        {"", 1, {"ok:player"}},
        {"fail=2003,message=too young", 2, {"2003:too young", "2003:too young"}},
        {"fail=1001,failTimes=1", 3, {"1001:refused", "ok:player", "ok:player"}},
        {"fail=1001,failTimes=0", 1, {"ok:player"}},
        {"fail=0,failTimes=2", 1, {"ok:player"}},
    };
    for (const Case& c : cases) EXPECT_EQ(AnswersOf(c.changes, c.starts), c.heard) << c.changes;
}

TEST(PublisherLogin, AnswersOnlyOnceItsDelayHasPassedAndOnlyOnce) {
    td::PublisherLoginScript script;
    script.delay = 2;
    td::PublisherLogin login(script);
    const auto answers = std::make_shared<Answers>();
    // Started at 10 with a delay of 2, the answer is due at 12: none at 11.99, one at 12, and no
    // second one at 13.
    login.Start("40517", td::PublisherLogin::Orientation::Landscape, 10, answers);
    login.RunFrame(11.99);
    EXPECT_TRUE(answers->heard.empty());
    login.RunFrame(12);
    login.RunFrame(13);
    EXPECT_EQ(answers->heard, std::vector<std::string>{"ok:player"});
    EXPECT_EQ(login.ServiceId(), "40517");
    EXPECT_EQ(login.LastOrientation(), td::PublisherLogin::Orientation::Landscape);
}

TEST(PublisherLoginScript, ABadChangeChangesNothing) {
    td::PublisherLoginScript script;
    // The good `delay=3` comes before the bad part, yet the delay keeps its 0.5, so a change
    // string is taken whole or not at all.
    EXPECT_EQ(script.Apply("delay=3,fail=abc"), "fail=abc: expected a failure code, or 0 for none");
    EXPECT_DOUBLE_EQ(script.delay, 0.5);
    EXPECT_EQ(script.Apply("delay=3,,"), ": expected key=value");
    EXPECT_DOUBLE_EQ(script.delay, 0.5);
}

} // namespace
