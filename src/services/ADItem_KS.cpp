/*
 * Adds the KS network's own words to the shared unit: its failures end a load or showing at once,
 * other events go to ADItem.
 */
#include "services/ADItem_KS.h"

namespace td {

void ADItem_KS::SDKShowAD() {
    SendToPlugin("AD_Play");
}

void ADItem_KS::SDKInit() {
    ListenToPlugin();
}

void ADItem_KS::OnUnitEvent(std::string_view eventName) {
    if (eventName == "AD_Load_Fail") {
        State = Eu_ADItemState::None;
        AD_LoadResult(false);
    } else if (eventName == "AD_Play_Fail") {
        Report(Eu_ADShowReport::Failed);
        EndPlaying();
    } else {
        ADItem::OnUnitEvent(eventName);
    }
}

} // namespace td
