#pragma once

#include "ui/UIElement.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace td {

// The question a first start asks before anything else of the game begins: does the player agree
// to the privacy policy? "btn_yes" stores the consent, runs what the boot held back and gives the
// dialog back to the pool; "btn_no" only plays the hint "ani_onNo" again, that agreeing is needed
// to play (closing the game is the way out); "btn_url" opens the policy itself. It is a dialog
// taken from the pool and put over the whole pop-up layer, not a window: it is shown once, and
// goes without a closing of its own.
class PrivacyPolicy final : public UIElement {
public:
    // `_passCallback` runs once, when the player agrees.
    void Show(std::function<void()> _passCallback);

    // What agreeing stores; the command line's --accept-privacy stores it the same way before
    // the first frame.
    static void StoreConsent();

    // Opens the policy itself in the player's browser; the settings window offers it too.
    static void OpenPolicy();

protected:
    void UIGetComponent() override;
    void OnButtonClick(const std::string& btnKey) override;

private:
    // The parts are found and wired once, when the dialog is first shown: the pool hands the same
    // object out again, and its buttons must not answer twice.
    void Awake() override;
    void OnAgreed();
    // Showing the hint again starts its animation from the beginning.
    void ReplayHint();

    // The window's own parts, found below it: they live as long as the window.
    engine::Button* btn_yes = nullptr;
    engine::Button* btn_no = nullptr;
    engine::Button* btn_url = nullptr;
    engine::GameObject* ani_onNo = nullptr;
    std::function<void()> passCallback;
};

} // namespace td
