#pragma once

#include "engine/Routine.h"
#include "engine/SystemLanguage.h"
#include "ui/UIElement.h"
#include "ui/UIState.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Animator;
}

namespace td {

// The life of every window, whatever its class: set up once, shown on its layer above the
// windows already there while input is held back for its opening animation, closed with its
// closing animation while input is held back again, and one-shot callbacks run once it is
// hidden. Windows are never destroyed; a window closed is a window hidden.
//
// Misuse (showing a window that is not hidden, closing one that is hidden, a window whose
// animation has no controller) is reported as a mark and otherwise ignored. An animation that
// never reaches its end is cut off, so input is never held back for long.
class UIWindow : public UIElement {
public:
    // Where a closing animation is cut off, and how long input is held while it plays.
    static constexpr float kCloseBlockTime = 1.0f;
    // How far into the opening animation input comes back.
    static constexpr float kOpenedTime = 0.9f;

    Eu_UILayer eu_UILayer = Eu_UILayer::Normal;
    td::UIState UIState = td::UIState::Hide;
    // The language the window's texts are written in now: templates are authored in Simplified
    // Chinese.
    engine::SystemLanguage fromLanguage = engine::SystemLanguage::ChineseSimplified;

    void AnimationClose();
    void Close();
    void RegisterCloseCallback(std::function<void()> callback, const void* registrant = nullptr);
    // Removes the last registration made by `registrant`.
    void UnRegisterCloseCallback(const void* registrant);
    void StartShowInputBlock();

    void Fields(engine::FieldVisitor& fields) override;

protected:
    virtual bool IsPlayShowAniOnEnable() const { return true; }
    virtual float ShowInputBlockTime() const { return 1.0f; }
    virtual void OnOpen() {}
    virtual void OnClose() {}

    // Once, when the window is first taken from the pool.
    void Init();
    void DoShow();
    // Rewrites the window's texts into the current language. Runs on every show and on every
    // change of language, so an open window follows the player's choice at once.
    void Translate();

private:
    struct CloseCallback {
        std::function<void()> callback;
        const void* registrant;
    };

    void OnShowInputBlock();
    bool HasAnimation() const;
    void Mark(const std::string& what) const;

    // Run on the CoroutineManager, since a hidden window runs no routines of its own. They reach
    // the window through `this`, which holds because windows are never destroyed nor given back.
    engine::Routine IE_OnShowInputBlock();
    engine::Routine HideOnCloseAniEnd();

    // On the window's own object: it lives exactly as long as the window.
    engine::Animator* animator = nullptr;
    std::vector<CloseCallback> closeCallback;
    int showInputBlockID = 0;
    int inputBlockID = 0;
};

} // namespace td
