#pragma once

#include "core/Eu_ADType.h"
#include "services/Eu_ADShowReport.h"
#include "services/Eu_ADState.h"

#include <functional>

namespace td {

// What the rewarded-ad flow asks of the ads of a channel: keep videos ready, say whether one is,
// show the best one and report how the showing goes.
class ADInterface {
public:
    using ReportCallback = std::function<void(Eu_ADShowReport)>;

    virtual ~ADInterface() = default;

    // Every showing reports to `callback`.
    virtual void Init(ReportCallback callback) = 0;
    virtual Eu_ADState GetRewardADState() = 0;
    // `ADID` is the caller's number of the offer, recorded with the showing.
    virtual void ShowRewardAD(int ADID, Eu_ADType eu_ADType) = 0;
    // Whether the player's consent to personalised ads allows showing; `showTips` asks the
    // channel to explain when it does not.
    virtual bool CheckUMPPass(bool showTips) = 0;
    virtual void OnPslChange(bool isPslEnable) = 0;
};

} // namespace td
