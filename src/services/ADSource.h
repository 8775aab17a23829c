#pragma once

#include "core/Eu_UABridgeName.h"
#include "services/ADDelays.h"
#include "services/ADInput.h"
#include "services/ADInterface.h"
#include "services/Eu_ADSourceName.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace td {

class ADInterface_CN;
class ADItem;

// One ad network: its start-up through its plug-in, and its ladder of ad units, highest price
// first, loaded one at a time. After a success the next load climbs four rungs (towards the
// better prices) until two units are ready; after a failure it steps down, five rungs while
// nothing is ready and one while something is, and a run that reaches the bottom, or a ready
// unit, waits longer each time before it starts again from near the top. Nothing loads before
// the network has reported a successful start-up; from then on loading never ends, since every
// showing restarts it.
class ADSource {
public:
    // A start-up unanswered this long is reported once, and not retried.
    static constexpr float kInitOvertime = 10;
    // The first load waits this long after the start-up succeeded.
    static constexpr float kFirstLoadDelay = 5;
    // A refused start-up waits 5, 10, 20 s ... and never longer than this.
    static constexpr int kMaxInitRetryTime = 300;
    // A run of failures waits 60, 120, 180 s ... and never longer than this.
    static constexpr float kMaxAllFailRetryTime = 600;

    // `adInterface` is the ad interface whose ad log the source writes and with which it lives.
    ADSource(std::vector<ADInput> inputs, ADInterface_CN& adInterface);
    virtual ~ADSource();

    virtual void Init(Eu_ADSourceName name, Eu_UABridgeName bridgeName);
    // Loads the unit at `loadIndex`.
    void LoadAD();
    // Shows the best-paying ready unit; reports Failed at once when there is none.
    void PlayAD(const ADInterface::ReportCallback& callback);
    // Whether any unit has its video stored.
    bool IsReady() const;
    // The ready unit paying most; none when nothing is ready.
    ADItem* GetBestECPM() const;
    // Lets go of the plug-in's messages and of every timer: the interface is going.
    void Stop();

    // A line of the ad log under the network's name.
    void ADLog(std::string_view text) const;
    const ADDelays& Delays() const { return delays; }

    Eu_ADSourceName eu_ADSourceName = Eu_ADSourceName::none;
    Eu_UABridgeName eu_UABridgeName = Eu_UABridgeName::none;
    // The plug-in's name as its messages start.
    std::string eu_UABridgeNameStr;

protected:
    // A unit of the network's own kind.
    virtual std::unique_ptr<ADItem> MakeItem() const = 0;
    // The event the network answers its start-up with.
    virtual std::string_view InitResultEvent() const = 0;
    // The network's short name in the analytics marks of its start-up.
    virtual std::string_view MarkName() const = 0;

private:
    void FromAndroid(const std::vector<std::string>& fields);
    void InitSDK();
    void OnInitResult(const std::vector<std::string>& fields);
    void OnInitSucess();
    void OnInitFail(const std::vector<std::string>& fields);
    float InitRetryTime() const;
    void LoadResult(bool success);
    void OnLoadSuccess(int readyCount);
    void OnLoadFail(int readyCount);
    // Waits longer after every run of failures, then loads from `nextIndex`; `text` is the log
    // line, with the index and the wait.
    void BackOff(int nextIndex, const char* text);
    void DelayLoadAD(float time);
    int ReadyCount() const;

    ADInterface_CN& host;
    ADDelays delays;
    std::vector<std::unique_ptr<ADItem>> adItemList;
    // Only until set-up has made the units of it.
    std::vector<ADInput> inputList;
    int loadIndex = 0;
    int delayLoadID = 0;
    float allFailTimes = 0;
    int maxADCache = 2;
    float noramlRetryTime = 1;
    float loadSucessRetryTime = 1;
    int allFailRertyTime = 60;
    bool isLoading = false;
    int indexChange_onLoadSuccess = -4;
    int indexChange_onAllFail = -4;
    int indexChange_onFailOneCache = 1;
    int indexChange_onFailNoCache = 5;
    int indexChange_onPlayAD = -4;
    int delayInitID = 0;
    int initOvertimeCheckID = 0;
    int iniRetryTime = 5;
    int iniFailTimes = 0;
    bool isInitSucess = false;
    bool listening = false;
};

} // namespace td
