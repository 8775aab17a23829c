#pragma once

#include "platform/AdNetworkDialect.h"
#include "platform/AdNetworkScript.h"
#include "platform/AndroidPlugin.h"

#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace td {

class AndroidInterop;

// A stand-in for one ad network's plug-in: it takes the calls the game's ad code makes (start
// up, load a unit, ask whether it expired, show it, clean it up) and answers in that network's
// own words, when and how its script says, on game time. A shown ad is a video the overlay
// draws on the game's thread; its close button reaches back here.
//
// A call it cannot take (another network's word, a missing unit id) is reported once as a
// "UABridgeError" answer and otherwise dropped.
class SimulatedAdNetwork final : public AndroidPlugin {
public:
    SimulatedAdNetwork(AndroidInterop& interop, AdNetworkDialect dialect, AdNetworkScript script);

    bool HasMethod(const std::string& method) const override;
    void InitUABridge(const AndroidActivity& activity, const std::string& name) override;
    void Call(const std::string& method, const std::optional<std::string>& param) override;
    void OnFrame(double gameTime) override;

private:
    struct Later {
        double due = 0;
        // Answers about one unit can be called off together when it is cleaned up.
        std::string unitId;
        std::function<void()> run;
    };

    void Init();
    void Load(const std::string& unitId);
    void CheckIsExpired(const std::string& unitId);
    void Show(const std::string& unitId);
    void Clean(const std::string& unitId);
    // The viewer pressed the overlay's button: a skip before the end, a close after it.
    void CloseVideo(const std::string& unitId);
    void StartVideo(const std::string& unitId);
    void EndVideo(const std::string& unitId);

    bool Fills(const std::string& unitId);
    void Answer(const std::string& event, const std::string& unitId = {});
    void AnswerLater(double after, const std::string& event, const std::string& unitId);
    void After(double seconds, const std::string& unitId, std::function<void()> run);
    void CallOff(const std::string& unitId);
    void ReportOnce(const std::string& problem);

    AndroidInterop& interop;
    AdNetworkDialect dialect;
    AdNetworkScript script;
    std::mt19937_64 fillDraws;
    double now = 0;
    int initAnswers = 0;
    // Cached units by id, with the game time they were cached at.
    std::map<std::string, double> cached;
    std::string playing;
    bool videoEnded = false;
    std::vector<Later> later;
    std::set<std::string> reported;
};

} // namespace td
