#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace td {

// How the stand-in of the publisher's login and age-verification service answers: after how
// much game time, and whether it refuses, with which code, and for how many starts. A tester
// plays every answer the game must survive (a slow check, a player too young, a service that
// fails once) without the real service.
struct PublisherLoginScript {
    // Seconds of game time from a start to its answer; infinite ("never") for a service that
    // keeps the player waiting, as a test does that logs in by hand.
    double delay = 0.5;
    // 0: every start succeeds. Otherwise the refusal's code.
    int failCode = 0;
    // How many starts are refused before the service lets the player in; none: every one.
    std::optional<int> failTimes;
    std::string failMessage = "refused";

    bool Refuses(int startsBefore) const {
        return failCode != 0 && (!failTimes || startsBefore < *failTimes);
    }

    // Sets one setting from its text ("delay", "fail", "failTimes", "message"); the problem when
    // the key or the value is not one.
    std::optional<std::string> Set(std::string_view key, std::string_view value);
    // "key=value" items joined by ","; an empty text changes nothing. The problem with the first
    // bad item, and nothing changed, when one is bad.
    std::optional<std::string> Apply(std::string_view changes);
};

} // namespace td
