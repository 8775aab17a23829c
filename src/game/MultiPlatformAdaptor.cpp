/*
 * Takes the player from the consent to a finished login by way of a wait for the network. Login
 * starts the CheckInternet routine, which looks once a frame and then starts the publisher's
 * service; the answer comes back as OnLoginSucess or OnLoginFailed. A refusal opens one of two
 * dialogs, and the retry in the second leads back to Login. refusal keeps the last code until a
 * success clears it, and checkInternet keeps the routine's id so that a success can stop it.
 */
#include "game/MultiPlatformAdaptor.h"

#include "analytics/AnalysisInterface_TAPTAP.h"
#include "core/CoroutineManager.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "game/PlatformEventHandler_Orin.h"
#include "localisation/LanguageManager.h"
#include "persistence/Deployment.h"
#include "platform/Platform.h"
#include "services/ADInterface_CN.h"
#include "ui/UIState.h"
#include "ui/UI_Loading.h"
#include "ui/UI_Resolution.h"
#include "windows/StoreRating.h"
#include "windows/UI_ExitGame.h"
#include "windows/UI_Login.h"
#include "windows/UI_Tips.h"

#include <fmt/format.h>

#include <algorithm>

namespace td {

namespace {

bool IsTipsShowing() {
    const UI_Tips* tips = UI_Tips::Instance();
    return tips && tips->UIState == UIState::Showing;
}

// Takes null as well, so callers can pass a window's Instance() without testing it.
void CloseIfShowing(UIWindow* window) {
    if (window && window->UIState == UIState::Showing) window->Close();
}

std::string Text(std::string_view key) {
    return LanguageManager::Instance()->GetString(key);
}

} // namespace

MultiPlatformAdaptor::MultiPlatformAdaptor() = default;

std::unique_ptr<AnalysisInterface> MultiPlatformAdaptor::GetAnalysisInterface() {
    return std::make_unique<AnalysisInterface_TAPTAP>(Platform::Instance()->GetAnalyticsClient(),
                                                      std::string(GetPlatformName()));
}

ADInterface& MultiPlatformAdaptor::GetADInterface() {
    return ADInterface_CN::Create();
}

void MultiPlatformAdaptor::Login() {
    checkInternet = CoroutineManager::Instance()->StartCoroutine(CheckInternet());
}

void MultiPlatformAdaptor::OnLoginSucess() {
    refusal.reset();
    // The player may get in while the check is still waiting; left running, it would go on to
    // start the login service again.
    CoroutineManager::Instance()->StopCoroutine(checkInternet);
    UI_Login* login = UI_Login::Instance();
    if (login && login->UIState == UIState::Showing) login->Close();
}

// The age check needs the network: until it is there the player is told so, once, and the
// login goes on by itself the moment it comes back.
engine::Routine MultiPlatformAdaptor::CheckInternet() {
    UI_Loading::Show();
    co_await engine::NextFrame{};
    while (!IsInternetReachable()) {
        // Tested each frame: a tip that shows is left alone, and one that was closed while the
        // network is still away comes back.
        if (!IsTipsShowing()) {
            UI_Tips* tips = UI_Tips::Show();
            if (tips) tips->ShowTips(kNoNetworkTitle, kNoNetworkContent, [](bool) {});
        }
        co_await engine::NextFrame{};
    }
    if (IsTipsShowing()) UI_Tips::Instance()->Close();
    StartLoginService();
}

bool MultiPlatformAdaptor::IsInternetReachable() {
    return engine::Application::Instance()->InternetReachability() !=
           engine::NetworkReachability::NotReachable;
}

void MultiPlatformAdaptor::StartLoginService() {
    Platform::Instance()->GetPublisherLogin().Start(
        Deployment::Instance()->LoginServiceId(), PublisherLogin::Orientation::Landscape,
        engine::Time::TimeSinceStart(), std::make_shared<PlatformEventHandler_Orin>());
}

// The loading and screen-fitting windows would stand over the answer's buttons; a retry brings
// them back.
void MultiPlatformAdaptor::OnLoginFailed(int code) {
    refusal = code;
    CloseIfShowing(UI_Loading::Instance());
    CloseIfShowing(UI_Resolution::Instance());
    // Codes 2003 and 2005 are found in the array and lead to quitting; any other, such as 2004,
    // gives the end of the array and so a retry.
    if (std::ranges::find(kQuitCodes, code) != std::end(kQuitCodes)) {
        ExplainQuit(code);
    } else {
        OfferRetry(code);
    }
}

// Quitting without a word would look like a crash to the player.
void MultiPlatformAdaptor::ExplainQuit(int code) {
    UI_Tips* tips = UI_Tips::Show();
    // With no window to explain in, the game still has to end, so it quits at once.
    if (!tips) {
        engine::Application::Instance()->Quit();
        return;
    }
    // The answer is ignored, since either one quits. The pattern comes from the language table at
    // run time, so fmt::runtime is needed to skip the compile-time format check.
    tips->ShowTips(Text("login_quitTitle"), fmt::format(fmt::runtime(Text("login_quit")), code),
                   Text("login_quitGame"), "",
                   [](bool) { engine::Application::Instance()->Quit(); });
}

// Any other refusal may pass: the player tries again, through the network check, or leaves.
void MultiPlatformAdaptor::OfferRetry(int code) {
    UI_Tips* tips = UI_Tips::Show();
    if (!tips) return;
    tips->ShowTips(Text("login_failedTitle"), fmt::format(fmt::runtime(Text("login_failed")), code),
                   Text("login_retry"), Text("login_quitGame"), [this](bool retry) {
                       if (retry) {
                           // OnLoginFailed closed this window, and the boot looks for it again
                           // after a success. The loading window needs no call here, as
                           // CheckInternet shows it itself.
                           UI_Resolution::Show();
                           Login();
                       } else {
                           engine::Application::Instance()->Quit();
                       }
                   });
}

void MultiPlatformAdaptor::ShowRate() {
    StoreRating::Show();
}

void MultiPlatformAdaptor::OnExitGame() {
    UI_ExitGame::OnBackKey();
}

} // namespace td
