#pragma once

#include "services/ADItem.h"

namespace td {

// An ad unit of the KS network: its plug-in says "AD_Load_Fail" and "AD_Play_Fail" where it
// fails, and plays a video on "AD_Play".
class ADItem_KS final : public ADItem {
protected:
    void SDKShowAD() override;
    void SDKInit() override;
    void OnUnitEvent(std::string_view eventName) override;
};

} // namespace td
