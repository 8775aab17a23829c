#pragma once

#include "ui/BaseUI.h"

#include <string>
#include <string_view>

namespace engine {
class Animator;
class RectTransform;
class Text;
} // namespace engine

namespace td {

// The one-line message that drops in at the top of the screen over everything and goes by
// itself: its animation ends in an event that closes the window. A new message while one shows
// takes its place and starts the animation over. It never takes a press.
class UI_TopTips final : public BaseUI<UI_TopTips> {
public:
    static constexpr std::string_view kWindowName = "UI_TopTips";
    // Below the top edge by the offset the caller asks for: 0 the common place, 1 clear of the
    // menu's skill grid (which sits lower once it has two lines), 2 below the battle's top bar.
    static constexpr float kTopOffset = -44;
    static constexpr float kGridOneLineOffset = -27;
    static constexpr float kGridTwoLinesOffset = -35;
    static constexpr float kBelowBarOffset = -83;
    static constexpr int kTwoLineSkills = 5;

    engine::Animator* ani_tips = nullptr;
    engine::Text* txt_tips = nullptr;
    engine::RectTransform* rect_ani_tips = nullptr;

    // Makes the window the first time; shows it when hidden.
    static void ShowTips(const std::string& str, int offset);

    // Where the message sits for `offset`, in design pixels from the top edge.
    static float OffsetY(int offset);

protected:
    void UIGetComponent() override;
    void OnInit() override;

private:
    void DoShowTips(const std::string& str, int offset);
};

} // namespace td
