/*
 * Takes one ad unit through loading, caching and playing and back to None. Requests go out through
 * the bridge, and answers come back as events sent to all listeners, which FromAndroid narrows
 * down to this unit before OnUnitEvent acts on them. Timers end a load or a showing that gets no
 * answer. The end of a showing hands control back to the source, which may then load this same
 * unit again.
 */
#include "services/ADItem.h"

#include "core/EventManager.h"
#include "core/MarkReport.h"
#include "services/ADInput.h"
#include "services/ADSource.h"
#include "services/UABridge.h"

#include <fmt/format.h>

namespace td {

// The names are copied from the source, so the source must have its own set before this runs.
// SDKInit comes last because a network's set-up may already use Mother and ADID.
void ADItem::Init(int index, ADSource& mother, const ADInput& input) {
    Index = index;
    Mother = &mother;
    Price = input.Price;
    ADID = input.ID;
    eu_ADSourceName = mother.eu_ADSourceName;
    eu_UABridgeName = mother.eu_UABridgeName;
    eu_UABridgeNameStr = mother.eu_UABridgeNameStr;
    SDKInit();
}

void ADItem::ListenToPlugin() {
    EventManager<std::vector<std::string>>::Instance()->Registe(Eu_Event::OnUABridgeEvent,
                                                                {this, &ADItem::FromAndroid});
    listening = true;
}

// Must run before the unit is destroyed, since the destructor neither unregisters the listener nor
// cancels the timers. The flag makes a second call harmless, as it does for a unit that never
// listened.
void ADItem::Stop() {
    if (listening) {
        EventManager<std::vector<std::string>>::Instance()->UnRegiste(Eu_Event::OnUABridgeEvent,
                                                                      {this, &ADItem::FromAndroid});
        listening = false;
    }
    ADDelays::Cancel(loadOvertimeDelayID);
    ADDelays::Cancel(playOvertimeDelayID);
}

void ADItem::SendToPlugin(const char* eventName) const {
    UABridge::Instance()->ToAndroid(eu_UABridgeName, eventName, ADID);
}

void ADItem::SDKLoadAD() {
    SendToPlugin("AD_Load");
}

void ADItem::SDKADOvertime() {
    SendToPlugin("AD_Clean");
}

void ADItem::AD_Load(LoadCallback callback) {
    loadCallback = std::move(callback);
    switch (State) {
    case Eu_ADItemState::None:
        // Set before the request goes out, so that even an immediate answer finds the unit
        // Loading.
        State = Eu_ADItemState::Loading;
        SDKLoadAD();
        Mother->Delays().Restart(loadOvertimeDelayID, kLoadOvertime, [this] { LoadOvertime(); });
        return;
    case Eu_ADItemState::Loading:
        RefuseLoad("current state is Loading", false);
        return;
    case Eu_ADItemState::Playing:
        RefuseLoad("ad is playing", false);
        return;
    case Eu_ADItemState::Loaded:
    case Eu_ADItemState::Cached:
        // Answered with true, because the video asked for is already there.
        RefuseLoad("ad is loaded or cached", true);
        return;
    }
}

void ADItem::RefuseLoad(std::string_view reason, bool answer) {
    Log(fmt::format("load ad fail, {0}", reason));
    MarkReport::Send(fmt::format("{0} load ad fail, {1}", ADSourceName(eu_ADSourceName), reason));
    AD_LoadResult(answer);
}

// The first result takes the callback with it, so a later one, such as a plug-in's answer after
// the overtime, finds nobody to call.
void ADItem::AD_LoadResult(bool ok) {
    ADDelays::Cancel(loadOvertimeDelayID);
    if (!loadCallback) return;
    // Cleared before the call: the answer may start the next load, of this very unit.
    LoadCallback waiting = std::move(loadCallback);
    loadCallback = nullptr;
    waiting(ok);
}

void ADItem::LoadOvertime() {
    Log("load ad fail, over time");
    // Back to None before the callback is answered, because a new AD_Load made from there starts
    // only from None.
    State = Eu_ADItemState::None;
    MarkReport::Send(fmt::format("{0} ad load overtime", ADSourceName(eu_ADSourceName)));
    SDKADOvertime();
    AD_LoadResult(false);
}

// State is not checked here, so picking a unit that has a video is up to the caller.
void ADItem::AD_Play(ADInterface::ReportCallback callback) {
    adPlayReport = std::move(callback);
    State = Eu_ADItemState::Playing;
    Mother->Delays().Restart(playOvertimeDelayID, kPlayOvertime, [this] { PlayOvertime(); });
    SDKShowAD();
}

void ADItem::PlayOvertime() {
    Report(Eu_ADShowReport::Overtime);
    Log("play ad fail, over time");
    MarkReport::Send("ad play overtime");
    // The clean-up is sent before EndPlaying, which may request a new load of this unit; sent
    // afterwards, it would follow that load.
    SDKADOvertime();
    EndPlaying();
}

void ADItem::Report(Eu_ADShowReport report) const {
    if (adPlayReport) adPlayReport(report);
}

void ADItem::EndPlaying() {
    // Ends a showing once: a close that follows a failure or an overtime finds the unit no longer
    // Playing and starts no second load.
    if (State != Eu_ADItemState::Playing) return;
    State = Eu_ADItemState::None;
    ADDelays::Cancel(playOvertimeDelayID);
    Mother->LoadAD();
}

void ADItem::FromAndroid(const std::vector<std::string>& fields) {
    // Part 0 is the plug-in, part 1 the event, part 2 the unit; a shorter message names no unit.
    if (fields.size() < 3 || fields[0] != eu_UABridgeNameStr || fields[2] != ADID) return;
    OnUnitEvent(fields[1]);
}

void ADItem::OnUnitEvent(std::string_view eventName) {
    if (eventName == "AD_Load_Success") {
        // Moves on only from Loading, so a unit that is already Cached does not fall back to
        // Loaded.
        if (State == Eu_ADItemState::Loading) State = Eu_ADItemState::Loaded;
        AD_LoadResult(true);
    } else if (eventName == "AD_Load_Cached") {
        State = Eu_ADItemState::Cached;
        Log("ad cached, " + ADID);
    } else if (eventName == "AD_Play_Shown") {
        Report(Eu_ADShowReport::Shown);
    } else if (eventName == "AD_Play_Success") {
        // The showing is not over yet: the unit stays Playing, with its timer running, until the
        // close.
        Report(Eu_ADShowReport::Sucess);
    } else if (eventName == "AD_Play_Close") {
        Report(Eu_ADShowReport::Close);
        EndPlaying();
    }
}

void ADItem::Log(std::string_view text) const {
    Mother->ADLog(text);
}

} // namespace td
