#pragma once

#include "core/Eu_ADType.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"
#include "localisation/Eu_TextID.h"
#include "services/Eu_ADResult.h"
#include "services/Eu_ADShowReport.h"
#include "services/Eu_ADState.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace td {

class ADInterface;

// The one door to a rewarded video. A window asks for an ad with its purpose and a callback; the
// manager checks that one can be shown, blocks input while it starts, hands it to the ad
// interface, turns the showing's reports into one verdict, shows a tip when it failed, records
// it, and calls the window back once with the verdict. It also makes the install's one
// permission request, on which the ad interface waits, and keeps the personalised-ads switch.
class ADManager final : public engine::Singleton<ADManager> {
public:
    using ResultCallback = std::function<void(Eu_ADResult)>;

    struct Setup {
        // The channel's ad interface, asked for once, when the permission step has run; it must
        // outlive the manager.
        std::function<ADInterface&()> getADInterface;
        // A short tip over the screen; `offset` chooses where it stands.
        std::function<void(const std::string& text, int offset)> showTips;
    };

    // Input is blocked this long at most while a video starts.
    static constexpr float kInputBlockTime = 10;
    static constexpr float kLoadingIconPosY = 45;
    // A video watched for less than this, from the request to its end, earns nothing.
    static constexpr long long kLeastWatchMilliseconds = 10'000;
    // The ad interface is set up this long after the permission request, whatever the answer.
    static constexpr float kPermissionWait = 2;
    // A report is handled this long after it came, at the end of that frame.
    static constexpr float kReportDelay = 0.1f;
    static constexpr std::array<std::string_view, 14> kPermissions = {
        "android.permission.INTERNET",
        "android.permission.ACCESS_NETWORK_STATE",
        "android.permission.ACCESS_WIFI_STATE",
        "android.permission.WRITE_EXTERNAL_STORAGE",
        "android.permission.READ_EXTERNAL_STORAGE",
        "android.permission.ACCESS_COARSE_LOCATION",
        "android.permission.READ_PHONE_STATE",
        "android.permission.REQUEST_INSTALL_PACKAGES",
        "android.permission.QUERY_ALL_PACKAGES",
        "android.permission.REORDER_TASKS",
        "android.permission.VIBRATE",
        "android.permission.CHANGE_NETWORK_STATE",
        "android.permission.BLUETOOTH_CONNECT",
        "android.permission.BLUETOOTH",
    };

    // Sets the ad interface up at once when an earlier run already made the permission request.
    explicit ADManager(Setup setup);
    ~ADManager();

    // NoNet without a network; otherwise whether the ad interface holds a ready video (NoAD
    // while there is no interface yet).
    Eu_ADState ReAD_GetState();
    // Plays a rewarded video for `eu_ADType`; `callback` hears the verdict once. A request while
    // another video starts hears Playing at once, and the other goes on.
    void ReAD_Show(Eu_ADType eu_ADType, ResultCallback callback, int tipsOffset);
    // Flips the personalised-ads switch, once the permission request has been made.
    void ChangePsl();
    // The win window was left: the install's permission request is made if it never was.
    void OnStageWinClose();

    bool HasADInterface() const { return adInterface != nullptr; }
    bool IsADPlaying() const { return isADPlaying; }

private:
    void SetUpInterface();
    bool CheckHadPermissionReq_ReqIfNotYet();
    static engine::Routine WaitPermissionsRequest();
    static engine::Routine WaitFirstAD(float patience);
    void ShowIfReady();
    void StartAD();
    static engine::Routine DeferReport(Eu_ADShowReport report);
    void ADReport(Eu_ADShowReport report);
    void EndInputBlock();
    void ReAD_ShowEnd(Eu_ADResult result);
    void ShowTips(Eu_TextID textID) const;

    Setup setup;
    ResultCallback reADShowCallback;
    Eu_ADType cur_ADType = Eu_ADType::Force;
    int tipsOffset = 0;
    ADInterface* adInterface = nullptr;
    int ADID = 0;
    long long adStartTimeMark = 0;
    bool isADShown = false;
    bool isADResultOut = true;
    bool isADPlaying = false;
    int inputBlockID = 0;
};

} // namespace td
