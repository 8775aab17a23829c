/*
 * Drives a window through Hide, Showing and Hiding. Init must run first; DoShow then opens it from
 * Hide, and it returns there through Close, either directly or after AnimationClose has played the
 * closing animation. Opening and closing each have a routine that takes an input block and watches
 * the animator under a time limit. UIState ties them together: a call in the wrong state is marked
 * and dropped, and leaving Showing also ends the opening routine.
 */
#include "ui/UIWindow.h"

#include "core/CoroutineManager.h"
#include "core/EventManager.h"
#include "core/MarkReport.h"
#include "engine/Animator.h"
#include "engine/EnumNames.h"
#include "engine/FieldVisitor.h"
#include "engine/NumberText.h"
#include "engine/Time.h"
#include "localisation/LanguageManager.h"
#include "ui/UILayer.h"

#include <fmt/format.h>

namespace td {

namespace {
constexpr engine::EnumNames<Eu_UILayer, 3> kLayerNames({"Normal", "Pop", "Tips"});
} // namespace

void UIWindow::Fields(engine::FieldVisitor& fields) {
    fields("eu_UILayer", eu_UILayer, kLayerNames);
}

void UIWindow::Mark(const std::string& what) const {
    MarkReport::Send(GetGameObject().Name() + what);
}

// The children are looked up before OnInit, which may rely on them. The language event stays
// registered from here on, so a hidden window is translated on a change too.
void UIWindow::Init() {
    animator = GetGameObject().GetComponent<engine::Animator>();
    if (animator && !animator->HasController()) {
        Mark("，Animator但没有AnimatorController但没有AnimatorController");
    }
    UILayer::Instance()->PlaceOn(eu_UILayer, GetGameObject());
    UIGetComponent();
    OnInit();
    UIState = td::UIState::Hide;
    EventManager<>::Instance()->Registe(Eu_Event::OnLanguageChange, {this, &UIWindow::Translate});
}

// Before the table is loaded (the privacy question comes first) there is nothing to translate
// by, and the authored texts stand.
void UIWindow::Translate() {
    if (const LanguageManager* languages = LanguageManager::Instance()) {
        fromLanguage = languages->TranslateAllText(GetGameObject(), fromLanguage);
    }
}

void UIWindow::DoShow() {
    if (UIState != td::UIState::Hide) {
        Mark("，不在Hide状态时被调用DoShow");
        return;
    }
    // Set before the input block is taken, because its routine ends as soon as the state is not
    // Showing. The texts are translated before the object is switched on, so the old language
    // never shows.
    UIState = td::UIState::Showing;
    Translate();
    GetGameObject().SetActive(true);
    GetGameObject().SetAsLastSibling();
    OnOpen();
    OnShowInputBlock();
}

bool UIWindow::HasAnimation() const {
    return animator && animator->HasController();
}

void UIWindow::OnShowInputBlock() {
    if (!HasAnimation() || !IsPlayShowAniOnEnable()) return;
    StartShowInputBlock();
}

// Takes the block without the checks of OnShowInputBlock; a window without an animation gives it
// back after two frames.
void UIWindow::StartShowInputBlock() {
    CoroutineManager::Instance()->StartCoroutine(IE_OnShowInputBlock());
}

engine::Routine UIWindow::IE_OnShowInputBlock() {
    float countdown = ShowInputBlockTime();
    showInputBlockID = UILayer::Instance()->InputBlock_Enable(countdown, false, 0, nullptr);
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    while (true) {
        countdown -= engine::Time::DeltaTime();
        if (countdown <= 0) {
            MarkReport::Send(fmt::format("IE_OnShowInputBlock时BlockInput超过{0}秒，{1}",
                                         engine::NumberText::FormatFloat(ShowInputBlockTime()),
                                         GetGameObject().Name()));
            break;
        }
        // A window closed while it opens, such as the loading window of a quick login, holds
        // the input no longer.
        if (UIState != td::UIState::Showing) break;
        if (!HasAnimation() || animator->NormalizedTime() >= kOpenedTime) break;
        co_await engine::NextFrame{};
    }
    UILayer::Instance()->InputBlock_Disable(showInputBlockID);
}

void UIWindow::AnimationClose() {
    if (UIState != td::UIState::Showing) {
        Mark("，不在Show状态时被调用AnimationClose");
        return;
    }
    // Turns away a second AnimationClose and makes an opening routine still running let go of its
    // block. OnClose is called from here only, not by a direct Close.
    UIState = td::UIState::Hiding;
    OnClose();
    if (!HasAnimation()) {
        Mark("，没有Animator或AnimatorController但调用了AnimationClose");
        Close();
        return;
    }
    CoroutineManager::Instance()->StartCoroutine(HideOnCloseAniEnd());
}

engine::Routine UIWindow::HideOnCloseAniEnd() {
    inputBlockID = UILayer::Instance()->InputBlock_Enable(kCloseBlockTime, false, 0, nullptr);
    animator->SetBool("Close", true);
    float elapsed = 0;
    // Right after the flag is set the animator may still report the finished opening animation,
    // which, read at once, would pass for the end of the closing one.
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    while (true) {
        elapsed += engine::Time::DeltaTime();
        if (elapsed + engine::Time::kTolerance >= kCloseBlockTime) {
            MarkReport::Send("HideOnCloseAniEnd时BlockInput超过1秒，" + GetGameObject().Name());
            break;
        }
        if (animator->NormalizedTime() >= 1.0f) break;
        co_await engine::NextFrame{};
    }
    UILayer::Instance()->InputBlock_Disable(inputBlockID);
    Close();
}

void UIWindow::Close() {
    if (UIState == td::UIState::Hide) {
        Mark("，在Hide状态时被调用Close");
        return;
    }
    // Taken out before they run, so that one registered by a callback waits for the next close.
    const std::vector<CloseCallback> due = std::exchange(closeCallback, {});
    // They run while the state is not yet Hide, so a DoShow of this same window from one of them
    // is only marked.
    for (const CloseCallback& entry : due) entry.callback();
    UIState = td::UIState::Hide;
    GetGameObject().SetActive(false);
}

void UIWindow::RegisterCloseCallback(std::function<void()> callback, const void* registrant) {
    closeCallback.push_back({std::move(callback), registrant});
}

void UIWindow::UnRegisterCloseCallback(const void* registrant) {
    for (auto entry = closeCallback.rbegin(); entry != closeCallback.rend(); ++entry) {
        if (entry->registrant == registrant) {
            // The base() of a reverse iterator points one past its element, hence std::next. With
            // registrations by A, B, A, a call for A erases the third and leaves A, B.
            closeCallback.erase(std::next(entry).base());
            return;
        }
    }
}

} // namespace td
