#pragma once

#include "analytics/AnalysisInterface.h"
#include "engine/Routine.h"
#include "engine/RoutineRunner.h"
#include "engine/Singleton.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace td {

class ADInterface;

// The one place where the publisher's channel is chosen: its name, the analytics and ad services
// the game talks to, and the login with its age check. The login waits for the network (the age
// check cannot be done without it), then starts the publisher's service; its answer comes back
// through PlatformEventHandler_Orin. A refusal is explained to the player in the player's
// language: a refused age check ends the game once read, any other refusal offers another try.
// It also leads to the channel's store for a rating, and leaves the game on the back key.
class MultiPlatformAdaptor final : public engine::Singleton<MultiPlatformAdaptor> {
public:
    // The refusals that mean the player may not play now, so the game ends.
    static constexpr int kQuitCodes[] = {2003, 2005};
    static constexpr const char* kNoNetworkTitle = "需要网络";
    static constexpr const char* kNoNetworkContent = "防沉迷认证需要网络，请连接到互联网";

    MultiPlatformAdaptor();

    static std::string_view GetPlatformName() { return "GLIM"; }
    static std::unique_ptr<AnalysisInterface> GetAnalysisInterface();
    static ADInterface& GetADInterface();

    // Once the consent is given: waits for the network, then starts the publisher's login.
    void Login();
    // Once the player is in, by whatever way: the wait for the network ends, and a login card
    // that shows goes.
    void OnLoginSucess();
    // The publisher's service refused the player with `code`.
    void OnLoginFailed(int code);
    // The code of the last refusal while the player is not yet in; none otherwise.
    std::optional<int> Refusal() const { return refusal; }
    // Asks whether the player will rate the game in the channel's store app.
    static void ShowRate();
    // The back key: a first press says a second one leaves the game.
    static void OnExitGame();

private:
    engine::Routine CheckInternet();
    static bool IsInternetReachable();
    void StartLoginService();
    void ExplainQuit(int code);
    void OfferRetry(int code);

    engine::RoutineId checkInternet{};
    std::optional<int> refusal;
};

} // namespace td
