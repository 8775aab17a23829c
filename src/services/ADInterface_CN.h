#pragma once

#include "core/Eu_UABridgeName.h"
#include "engine/Behaviour.h"
#include "engine/Singleton.h"
#include "services/ADInterface.h"
#include "services/Eu_ADSourceName.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace td {

class ADSource;

// The rewarded ads of this edition: two networks, YLH and KS, each keeping up to two videos
// ready from its ladder of ad units, and on request the best-paying ready video of either, YLH
// first on equal prices. It also keeps the ad log: every line of the networks and of their
// plug-ins, sent to analytics in blocks of a hundred lines and before each showing, so that a
// showing that goes wrong can be read back with what led to it.
class ADInterface_CN final : public engine::Behaviour,
                             public engine::Singleton<ADInterface_CN>,
                             public ADInterface {
public:
    static constexpr const char* kObjectName = "ADInterface_CN";
    // The ad log goes to analytics when it holds this many lines.
    static constexpr int kADLogFlushLines = 100;

    ADInterface_CN();
    ~ADInterface_CN() override;

    // The scene object of the ads, to be set up with Init by the channel's start-up.
    static ADInterface_CN& Create();

    void Init(ReportCallback callback) override;
    Eu_ADState GetRewardADState() override;
    void ShowRewardAD(int ADID, Eu_ADType eu_ADType) override;
    // This edition asks no consent to personalised ads.
    bool CheckUMPPass(bool /*showTips*/) override { return true; }
    void OnPslChange(bool /*isPslEnable*/) override {}

    // One line of the ad log, stamped with the local time.
    void ADLog(std::string_view text);
    // Hands the ad log to analytics and starts it afresh.
    void SendRecord();

private:
    void OnDestroy() override;
    void AddSource(std::unique_ptr<ADSource> source, Eu_ADSourceName name,
                   Eu_UABridgeName bridgeName);
    // The source whose best ready unit pays strictly most, the earlier one on equal prices.
    ADSource* BestSource() const;

    ReportCallback adPlayReport;
    std::vector<std::unique_ptr<ADSource>> adSourceList;
    std::string stringBuilder;
    int adLogCount = 0;
};

} // namespace td
