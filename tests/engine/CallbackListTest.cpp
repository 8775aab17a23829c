/*
 * Checks the order in which listeners are called, and that a list may be changed between calls or
 * from inside one.
 */
#include "engine/CallbackList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::CallbackList;

TEST(CallbackList, ListenersRunInTheOrderAddedUntilTheirTokenTakesThemOut) {
    CallbackList<> list;
    std::vector<std::string> heard;
    list.Add([&heard] { heard.push_back("first"); });
    const CallbackList<>::Token second = list.Add([&heard] { heard.push_back("second"); });
    list.Add([&heard] { heard.push_back("third"); });

    list.Invoke();
    list.Remove(second);
    // Removing with a spent token must do nothing: "first" and "third" still run in the second
    // call.
    list.Remove(second);
    list.Invoke();

    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "third", "first", "third"}));
}

// A button's handler that takes itself off, or adds another, while the click is delivered.
TEST(CallbackList, AListenerChangingTheListCountsFromTheNextCall) {
    CallbackList<> list;
    std::vector<std::string> heard;
    // Declared before the Add that fills it, because the listener captures it by reference and
    // reads the token only once Invoke runs.
    CallbackList<>::Token once = 0;
    once = list.Add([&] {
        heard.push_back("once");
        list.Remove(once);
        list.Add([&heard] { heard.push_back("added"); });
    });
    list.Add([&heard] { heard.push_back("always"); });

    list.Invoke();
    list.Invoke();

    EXPECT_EQ(heard, (std::vector<std::string>{"once", "always", "always", "added"}));
}

} // namespace
