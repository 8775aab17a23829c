#pragma once

#include "ui/UIElement.h"

#include <array>
#include <string_view>

namespace engine {
class Animator;
class Text;
} // namespace engine

namespace td {

// The reward wheel of the win window: a needle sweeps over three sectors, each naming a
// multiplier of the stage's reward, and stops where the player presses. There are two
// layouts, told apart by the wheel's own name; their sector edges match their artwork.
class UIItem_Turnplate final : public UIElement {
public:
    static constexpr std::string_view kPuName = "UIItem_Bian_Pu";
    static constexpr std::string_view kShuangName = "UIItem_Bian_Shuang";
    // No sector pays less than twice the reward, however low the highest multiplier is.
    static constexpr int kLowestRate = 2;

    enum class Layout { Pu, Shuang };

    // How far below the highest multiplier the sector under the needle at `needleZ` degrees
    // pays.
    static int NeedleOffset(Layout layout, float needleZ);
    // The multiplier under the needle, with `maxBonus` the highest there is.
    static int RateAt(Layout layout, float needleZ, int maxBonus);

    void Init();
    void Show();
    void PausePlate();
    void ResumePlate();
    int GetRate() const;
    int GetADMoney() const;

    Layout GetLayout() const { return layout; }
    const std::array<engine::Text*, 3>& Labels() const { return textList; }

private:
    void WriteLabels(int maxBonus);

    engine::Animator* ani_needle = nullptr;
    std::array<engine::Text*, 3> textList{};
    Layout layout = Layout::Pu;
};

} // namespace td
