/*
 * Adds the YLH network's own words to the shared unit: a repeating expiry check, and a single
 * "AD_Error" whose meaning depends on State.
 */
#include "services/ADItem_YLH.h"

#include "core/MarkReport.h"
#include "services/ADSource.h"

#include <fmt/format.h>

namespace td {

void ADItem_YLH::SDKShowAD() {
    SendToPlugin("AD_Show");
}

void ADItem_YLH::SDKInit() {
    ListenToPlugin();
    CheckExpiredLater();
}

// The check goes on for as long as the unit is part of a live interface, and no longer.
void ADItem_YLH::Stop() {
    ADDelays::Cancel(expiryCheckDelayID);
    ADItem::Stop();
}

void ADItem_YLH::CheckExpiredLater() {
    Mother->Delays().Restart(expiryCheckDelayID, kExpiryCheckInterval, [this] { CheckExpired(); });
}

void ADItem_YLH::CheckExpired() {
    // Only a Cached unit is asked about, but the timer is set again in every state, so a unit
    // cached later is checked too.
    if (State == Eu_ADItemState::Cached) SendToPlugin("AD_CheckIsExpired");
    CheckExpiredLater();
}

void ADItem_YLH::OnUnitEvent(std::string_view eventName) {
    if (eventName == "AD_Error") {
        OnError();
    } else if (eventName == "AD_Expired") {
        // Nothing is loaded from here; None only lets the next AD_Load start.
        State = Eu_ADItemState::None;
    } else {
        ADItem::OnUnitEvent(eventName);
    }
}

void ADItem_YLH::OnError() {
    if (State == Eu_ADItemState::Loading) {
        // Comes before the answer, since the callback may load this unit again.
        State = Eu_ADItemState::None;
        AD_LoadResult(false);
    } else if (State == Eu_ADItemState::Playing) {
        Report(Eu_ADShowReport::Failed);
        EndPlaying();
    } else {
        // No load or showing is under way to fail, so State is kept and the error is only
        // recorded.
        const std::string_view state = ADItemStateName(State);
        Log(fmt::format("ADItem_YLH.FromAndroid Error, current State is unexpect {0}", state));
        MarkReport::Send(
            fmt::format("ADItem_YLH.FromAndroid, onError, current State is unexpect {0}", state));
    }
}

} // namespace td
