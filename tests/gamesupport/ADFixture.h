#pragma once

#include "core/Eu_ADType.h"
#include "gamesupport/GameFixture.h"
#include "services/Eu_ADShowReport.h"

#include <string>
#include <vector>

namespace td {
class ADInterface_CN;
}

namespace support {

// A headless game past the privacy consent, with the ads' plug-ins played by the test: every
// call the game makes to a plug-in is kept, and the test answers as the plug-in would, through
// the bridge. Ad units are named by their place in the build's ladders, so a test reads as the
// waterfall walks: "ylh" unit 5, "kuaishou" unit 0.
class ADFixture {
public:
    struct Call {
        std::string plugin;
        std::string event;
        std::string param;
    };

    // The game's own options, past the consent whatever they say.
    explicit ADFixture(GameFixture::Options options = {});

    // Makes the ad interface and sets it up, as the channel's start-up will.
    void StartAds();
    td::ADInterface_CN& Ads() { return *ads; }
    GameFixture& Game() { return game; }

    // The player asks for a rewarded ad, within a frame.
    void Show(int ADID, td::Eu_ADType type);
    // A plug-in's message, handed out by the bridge in the next frame.
    void Answer(const std::string& message);
    // Game time passes, in coarse frames: the ads' timers are seconds long.
    void Wait(double seconds);

    // The network's start-up succeeds; its first load goes out 5 s later.
    void StartNetwork(const std::string& plugin);
    // The network fills unit `index`: it is loaded, then stored.
    void Fill(const std::string& plugin, int index);
    // The network has no video for unit `index`.
    void NoFill(const std::string& plugin, int index);

    // The id of unit `index` of the network's ladder.
    static std::string UnitId(const std::string& plugin, int index);
    // The units of the network that `event` was sent for, by index, in order.
    std::vector<int> UnitsSent(const std::string& plugin, const std::string& event) const;
    // How often `event` went to the network.
    int CountSent(const std::string& plugin, const std::string& event) const;
    const std::vector<Call>& Calls() const { return calls; }
    void ForgetCalls() { calls.clear(); }

    // The analytics marks sent so far, in order.
    std::vector<std::string> Marks() const;
    // The parameters of the analytics records of `eventName`, joined by "|", in order.
    std::vector<std::string> Records(const std::string& eventName) const;

    // What the showings reported so far.
    std::vector<td::Eu_ADShowReport> reports;

private:
    GameFixture game;
    td::ADInterface_CN* ads = nullptr;
    std::vector<Call> calls;
};

} // namespace support
