#pragma once

#include "core/Eu_UABridgeName.h"
#include "services/ADInterface.h"
#include "services/Eu_ADItemState.h"
#include "services/Eu_ADSourceName.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace td {

class ADInput;
class ADSource;

// One ad unit of a network: one rung of its source's ladder, loaded and shown through the
// network's plug-in. It hears only the plug-in's messages that name its own id, and each load
// and each showing has a timer, so a plug-in that never answers still ends as a failure (the
// load after 15 s) or as Overtime (the showing after 60 s). A showing that ends, however it
// ends, has the source load again at once.
class ADItem {
public:
    using LoadCallback = std::function<void(bool loaded)>;

    static constexpr float kLoadOvertime = 15;
    static constexpr float kPlayOvertime = 60;

    virtual ~ADItem() = default;

    // Takes its place at `index` of `mother`'s ladder and starts listening to its plug-in.
    void Init(int index, ADSource& mother, const ADInput& input);
    // Asks the network for the unit's video; `callback` hears whether it loaded.
    void AD_Load(LoadCallback callback);
    // Shows the unit's video; every report of the showing goes to `callback`.
    void AD_Play(ADInterface::ReportCallback callback);
    // Lets go of the plug-in's messages and of every timer: the interface is going.
    virtual void Stop();

    int Index = 0;
    int Price = 0;
    std::string ADID;
    Eu_ADItemState State = Eu_ADItemState::None;

protected:
    // What the network's plug-in is asked to do. Both networks load with "AD_Load" and clean a
    // unit up with "AD_Clean"; showing and set-up are each network's own.
    virtual void SDKLoadAD();
    virtual void SDKADOvertime();
    virtual void SDKShowAD() {}
    virtual void SDKInit() {}
    // A message of the plug-in about this unit, by its event; the events both networks send are
    // handled here, a network's own ones by its unit.
    virtual void OnUnitEvent(std::string_view eventName);

    void ListenToPlugin();
    void SendToPlugin(const char* eventName) const;
    void AD_LoadResult(bool ok);
    void Report(Eu_ADShowReport report) const;
    void EndPlaying();
    void Log(std::string_view text) const;

    int loadOvertimeDelayID = 0;
    int playOvertimeDelayID = 0;
    ADInterface::ReportCallback adPlayReport;
    LoadCallback loadCallback;
    ADSource* Mother = nullptr;
    Eu_ADSourceName eu_ADSourceName = Eu_ADSourceName::none;
    Eu_UABridgeName eu_UABridgeName = Eu_UABridgeName::none;
    std::string eu_UABridgeNameStr = "none";

private:
    void FromAndroid(const std::vector<std::string>& fields);
    void LoadOvertime();
    void PlayOvertime();
    // Refuses a load the unit cannot start, answering `answer` as if the network had.
    void RefuseLoad(std::string_view reason, bool answer);

    bool listening = false;
};

} // namespace td
