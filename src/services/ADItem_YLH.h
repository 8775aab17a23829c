#pragma once

#include "services/ADItem.h"

namespace td {

// An ad unit of the YLH network: its plug-in reports every failure, of a load or of a showing,
// as "AD_Error", shows a video on "AD_Show", and may drop a stored video, so a stored one is
// asked after every five minutes whether it has expired.
class ADItem_YLH final : public ADItem {
public:
    static constexpr float kExpiryCheckInterval = 300;

    void Stop() override;

protected:
    void SDKShowAD() override;
    void SDKInit() override;
    void OnUnitEvent(std::string_view eventName) override;

private:
    void CheckExpiredLater();
    void CheckExpired();
    void OnError();

    int expiryCheckDelayID = 0;
};

} // namespace td
