#include "gamesupport/ADFixture.h"

#include "gamesupport/AnalyticsRecords.h"
#include "persistence/Deployment.h"
#include "persistence/SaveData.h"
#include "services/ADInterface_CN.h"
#include "services/UABridge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace support {

namespace {

// Fine enough for every timer of the ads, which are whole seconds, and coarse enough that ten
// minutes of waiting stay quick.
constexpr double kCoarseFrame = 0.5;

const std::vector<td::ADUnitSetting>& LadderOf(const std::string& plugin) {
    const td::Deployment& deployment = *td::Deployment::Instance();
    return plugin == "ylh" ? deployment.YLHADUnits() : deployment.KSADUnits();
}

} // namespace

ADFixture::ADFixture(GameFixture::Options options)
    : game([&options] {
        options.privacyAccepted = true;
        return std::move(options);
    }()) {
    // The boot's first frame starts analytics, and the login's wait. The ads are tried without a
    // login: its loading window is put away, so that it holds no input.
    game.StepFrames(1);
    GameFixture::PutLoginWaitAway();
    td::UABridge::Instance()->SetOutgoing(
        [this](td::Eu_UABridgeName name, const std::string& event, const std::string& param) {
            calls.push_back({std::string(td::UABridgeName(name)), event, param});
        });
}

void ADFixture::StartAds() {
    ads = &td::ADInterface_CN::Create();
    ads->Init([this](td::Eu_ADShowReport report) { reports.push_back(report); });
    // The frame in which the timers it started are taken up.
    game.StepFrames(1);
}

void ADFixture::Show(int ADID, td::Eu_ADType type) {
    ads->ShowRewardAD(ADID, type);
    // The frame whose end takes up the timers the showing started.
    game.StepFrames(1);
}

void ADFixture::Answer(const std::string& message) {
    td::UABridge::Instance()->FromAndroid(message);
    // The bridge hands it out at the end of a frame, after the delay manager has taken up the
    // timers of that frame: those it starts are taken up in the next.
    game.StepFrames(2);
}

void ADFixture::Wait(double seconds) {
    const int frames = static_cast<int>(std::lround(seconds / kCoarseFrame));
    for (int frame = 0; frame < frames; ++frame) game.GetGame().StepFrame(kCoarseFrame);
}

void ADFixture::StartNetwork(const std::string& plugin) {
    Answer(plugin + (plugin == "ylh" ? ";AD_InitResult;1" : ";AD_Init_Result;1"));
}

void ADFixture::Fill(const std::string& plugin, int index) {
    const std::string id = UnitId(plugin, index);
    td::UABridge::Instance()->FromAndroid(plugin + ";AD_Load_Success;" + id);
    Answer(plugin + ";AD_Load_Cached;" + id);
}

void ADFixture::NoFill(const std::string& plugin, int index) {
    Answer(plugin + (plugin == "ylh" ? ";AD_Error;" : ";AD_Load_Fail;") + UnitId(plugin, index));
}

std::string ADFixture::UnitId(const std::string& plugin, int index) {
    return LadderOf(plugin).at(static_cast<std::size_t>(index)).id;
}

std::vector<int> ADFixture::UnitsSent(const std::string& plugin, const std::string& event) const {
    const std::vector<td::ADUnitSetting>& ladder = LadderOf(plugin);
    std::vector<int> units;
    for (const Call& call : calls) {
        if (call.plugin != plugin || call.event != event) continue;
        const auto unit = std::ranges::find(ladder, call.param, &td::ADUnitSetting::id);
        EXPECT_NE(unit, ladder.end()) << event << " for an id of no unit: " << call.param;
        units.push_back(static_cast<int>(unit - ladder.begin()));
    }
    return units;
}

int ADFixture::CountSent(const std::string& plugin, const std::string& event) const {
    return static_cast<int>(std::ranges::count_if(
        calls, [&](const Call& call) { return call.plugin == plugin && call.event == event; }));
}

std::vector<std::string> ADFixture::Marks() const {
    return Records("SendMsg");
}

std::vector<std::string> ADFixture::Records(const std::string& eventName) const {
    return ParametersOf(*td::SaveData::Instance(), eventName);
}

} // namespace support
