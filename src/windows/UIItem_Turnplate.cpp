#include "windows/UIItem_Turnplate.h"

#include "balance/ConfigManager.h"
#include "engine/Animator.h"
#include "engine/ClampedToInt.h"
#include "engine/DataError.h"
#include "engine/Text.h"
#include "engine/Transform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace td {

namespace {

constexpr std::array<std::string_view, 3> kPuLabels = {"txt_reward1", "txt_reward2", "txt_reward3"};
constexpr std::array<std::string_view, 3> kShuangLabels = {"txt_reward1_1", "txt_reward1_2",
                                                           "txt_reward2"};

} // namespace

int UIItem_Turnplate::NeedleOffset(Layout layout, float needleZ) {
    if (layout == Layout::Pu) {
        if (needleZ >= 280) return 4;
        return needleZ >= 233 ? 0 : 2;
    }
    if (needleZ >= 337) return 0;
    return needleZ >= 202 ? 3 : 0;
}

int UIItem_Turnplate::RateAt(Layout layout, float needleZ, int maxBonus) {
    return std::max(maxBonus - NeedleOffset(layout, needleZ), kLowestRate);
}

void UIItem_Turnplate::Init() {
    const std::string& name = GetGameObject().Name();
    if (name != kPuName && name != kShuangName) {
        throw engine::DataError("a reward wheel is named neither " + std::string(kPuName) +
                                " nor " + std::string(kShuangName) + ": " + name);
    }
    layout = name == kPuName ? Layout::Pu : Layout::Shuang;
    ani_needle = ChildComponent<engine::Animator>("ani_needle");
    const auto& labels = layout == Layout::Pu ? kPuLabels : kShuangLabels;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        textList[i] = ChildComponent<engine::Text>(labels[i]);
    }
    if (!ani_needle || std::ranges::find(textList, nullptr) != textList.end()) {
        throw engine::DataError("the reward wheel " + name + " misses its needle or a label");
    }
}

void UIItem_Turnplate::Show() {
    GetGameObject().SetActive(true);
    ResumePlate();
    WriteLabels(ConfigManager::Instance()->GetADRewardMaxBonus());
}

// Each label names the multiplier of its sector, in the order the labels are listed.
void UIItem_Turnplate::WriteLabels(int maxBonus) {
    const auto rate = [maxBonus](int offset) { return std::max(maxBonus - offset, kLowestRate); };
    const std::array<int, 3> rates = layout == Layout::Pu
                                         ? std::array<int, 3>{rate(0), rate(2), rate(4)}
                                         : std::array<int, 3>{rate(0), rate(0), rate(3)};
    for (std::size_t i = 0; i < rates.size(); ++i) {
        textList[i]->text = fmt::format("×{0}", rates[i]);
    }
}

void UIItem_Turnplate::PausePlate() {
    ani_needle->SetSpeed(0);
}

void UIItem_Turnplate::ResumePlate() {
    ani_needle->SetSpeed(1);
}

int UIItem_Turnplate::GetRate() const {
    // The needle's clip may hand it any turn; the sectors are read on one circle.
    const float turn = std::fmod(ani_needle->GetGameObject().GetTransform().LocalEulerZ(), 360.0f);
    return RateAt(layout, turn < 0 ? turn + 360 : turn,
                  ConfigManager::Instance()->GetADRewardMaxBonus());
}

int UIItem_Turnplate::GetADMoney() const {
    // Worked out wide: at the highest levels a reward of 500 million coins, four times over, is
    // more than an int holds, and the coins stop at the most there are.
    return engine::ClampedToInt(std::int64_t{GetRate()} *
                                ConfigManager::Instance()->GetNormalRewardWithRandom());
}

} // namespace td
