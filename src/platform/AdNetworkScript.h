#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace td {

// What one simulated ad network answers, and when: a designer's or a tester's script, so that
// every path of the game's ad code (a start-up refused, no fill, a video that never ends) can be
// played on purpose. Times are seconds of game time after the call.
struct AdNetworkScript {
    enum class InitAnswer { ok, fail, none };
    enum class LoadAnswer { answer, none };
    enum class ShowOutcome { success, skip, fail, hang };

    // ok: "1" after `initFailures` refusals; fail: refused every time; none: never answered.
    InitAnswer init = InitAnswer::ok;
    int initFailures = 0;
    std::string failReason = "noNetwork";
    double initLatency = 0.5;
    // none: a load is never answered, so the game's own timer runs out.
    LoadAnswer load = LoadAnswer::answer;
    // The share of loads that fill, drawn from `seed`, unless `filled` names the unit ids that
    // fill (and no other does).
    double fill = 1;
    std::set<std::string> filled;
    std::uint64_t seed = 1;
    // From the call to "AD_Load_Success", then to "AD_Load_Cached".
    double loadLatency = 1;
    double cacheLatency = 0.5;
    // A cached ad is expired once this old; 0 for never.
    double expiresAfter = 0;
    ShowOutcome show = ShowOutcome::success;
    // At least 10 s by default: shorter ones are no reward to the game.
    double videoSeconds = 15;
    // When the viewer skips (show=skip), and when, nobody clicking, the viewer closes an ended
    // video.
    double skipAfter = 5;
    double closeAfter = 1;
    double showLatency = 0.2;

    // Sets one setting from its text; the problem when the key or the value is not one.
    std::optional<std::string> Set(std::string_view key, std::string_view value);
};

// The scripts of the simulated networks by plug-in name, read from the data file and changed
// by the command line.
class AdNetworkScripts final {
public:
    static constexpr const char* kFile = "adnetworks";
    static constexpr std::string_view kNetworks[] = {"ylh", "kuaishou"};

    // Every network on the defaults.
    AdNetworkScripts();
    // Throws engine::DataError naming the field that is wrong. `file` names it in messages.
    static AdNetworkScripts FromJson(const nlohmann::json& data, std::string_view file);

    // "[network.]key=value" items joined by ",": a key without a network sets every network;
    // an empty text changes nothing.
    // The problem with the first bad item, and nothing changed, when one is bad.
    std::optional<std::string> Apply(std::string_view overrides);

    const AdNetworkScript& Of(std::string_view network) const;

private:
    std::optional<std::string> ApplyItem(std::string_view item);

    std::map<std::string, AdNetworkScript, std::less<>> scripts;
};

} // namespace td
