/*
 * Shows a passing message: the static ShowTips gets hold of a showing window, then DoShowTips
 * places the message, sets its text and restarts the animator. The animation's event comes back
 * through the AniEvent relay wired in OnInit and closes the window. A message that arrives while
 * the window is showing reuses it without another Show.
 */
#include "windows/UI_TopTips.h"

#include "balance/ConfigManager.h"
#include "battle/AniEvent.h"
#include "engine/Animator.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

namespace td {

void UI_TopTips::UIGetComponent() {
    ani_tips = ChildComponent<engine::Animator>("ani_tips");
    txt_tips = ChildComponent<engine::Text>("ani_tips/body/txt_tips");
    if (!ani_tips || !txt_tips) {
        throw engine::DataError("the window UI_TopTips misses one of its parts");
    }
}

void UI_TopTips::OnInit() {
    engine::GameObject& tips = ani_tips->GetGameObject();
    rect_ani_tips = tips.GetComponent<engine::RectTransform>();
    AniEvent* relay = tips.GetComponent<AniEvent>();
    if (!rect_ani_tips || !relay) {
        throw engine::DataError("UI_TopTips: ani_tips needs a RectTransform and an AniEvent");
    }
    // Kept off until DoShowTips switches it on, so that the animation does not run before there is
    // a text.
    tips.SetActive(false);
    relay->AniEventCallback = [this] { Close(); };
}

void UI_TopTips::ShowTips(const std::string& str, int offset) {
    UI_TopTips* window = Instance();
    if (!window || window->UIState != td::UIState::Showing) window = Show();
    if (window) window->DoShowTips(str, offset);
}

float UI_TopTips::OffsetY(int offset) {
    switch (offset) {
    case 0:
        return kTopOffset;
    case 1:
        // Four entries still give -27; the fifth moves the message to -35.
        return ConfigManager::Instance()->GetUnlockedMagicArray().size() < kTwoLineSkills
                   ? kGridOneLineOffset
                   : kGridTwoLinesOffset;
    case 2:
        return kBelowBarOffset;
    default:
        return 0;
    }
}

void UI_TopTips::DoShowTips(const std::string& str, int offset) {
    GetGameObject().SetActive(true);
    const engine::Vector3 place = rect_ani_tips->AnchoredPosition();
    // Only the height depends on the offset; x stays where it was.
    rect_ani_tips->SetAnchoredPosition(place.x, OffsetY(offset));
    txt_tips->text = str;
    // Switched off and on, the animator starts from its first frame: the new message gets the
    // whole time on screen.
    engine::GameObject& tips = ani_tips->GetGameObject();
    tips.SetActive(false);
    tips.SetActive(true);
}

} // namespace td
