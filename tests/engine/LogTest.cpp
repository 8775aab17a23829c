/*
 * Checks who hears a logged line. Lines are written through static functions and reach the
 * listeners of the Log object that the test holds, so that object has to exist before anything is
 * logged. Subscribe and Observe both return a token that ends the listening, but an observer
 * leaves the output to standard error in place.
 */
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Keeps what a listener heard; the stack argument is dropped.
struct Line {
    std::string message;
    engine::LogType type;
};

TEST(Log, SubscribersHearEveryLineWithItsType) {
    engine::Log log;
    std::vector<Line> heard;
    log.Subscribe([&](const std::string& message, const std::string&, engine::LogType type) {
        heard.push_back({message, type});
    });

    engine::Log::Message("hello");
    engine::Log::Warning("careful");
    engine::Log::Error("broken");

    // Stops the test on a wrong count, since the checks below index into the list.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].message, "hello");
    EXPECT_EQ(heard[1].type, engine::LogType::Warning);
    EXPECT_EQ(heard[2].type, engine::LogType::Error);
}

TEST(Log, AnErrorCarriesTheStackWhereItWasLogged) {
    engine::Log log;
    std::string trace;
    log.Subscribe([&](const std::string&, const std::string& t, engine::LogType) { trace = t; });
    engine::Log::Error("broken");
    EXPECT_FALSE(trace.empty());
}

TEST(Log, AnUnsubscribedListenerHearsNothingMore) {
    engine::Log log;
    int count = 0;
    const int token =
        log.Subscribe([&](const std::string&, const std::string&, engine::LogType) { ++count; });
    engine::Log::Message("one");
    // The token from Subscribe picks the listener to remove, so only "one" is counted.
    log.Unsubscribe(token);
    engine::Log::Message("two");
    EXPECT_EQ(count, 1);
}

// An observer listens in on the log; it must not take the lines away from standard error, where
// a log with no subscriber writes them.
TEST(Log, AnObserverHearsEveryLineAndStandardErrorStillGetsThem) {
    engine::Log log;
    std::vector<Line> heard;
    const int token =
        log.Observe([&](const std::string& message, const std::string&, engine::LogType type) {
            heard.push_back({message, type});
        });
    // Capturing has to start before the first line is logged, or "broken" would be missing from
    // the text searched below.
    testing::internal::CaptureStderr();
    engine::Log::Error("broken");
    // "after" is logged with no observer left, so it must reach standard error but not the list,
    // which stays at one line.
    log.StopObserving(token);
    engine::Log::Message("after");
    const std::string written = testing::internal::GetCapturedStderr();

    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].message, "broken");
    EXPECT_EQ(heard[0].type, engine::LogType::Error);
    EXPECT_NE(written.find("broken"), std::string::npos);
    EXPECT_NE(written.find("after"), std::string::npos);
}

} // namespace
