/*
 * Decides from the connection and two saved values whether a rating question is due, and runs the
 * prompt whose yes opens the store link. Show does not consult IsDue, so that check belongs to the
 * caller.
 */
#include "windows/StoreRating.h"

#include "balance/ConfigManager.h"
#include "core/DelayManager.h"
#include "engine/Application.h"
#include "localisation/LanguageManager.h"
#include "persistence/Deployment.h"
#include "persistence/SaveData.h"
#include "platform/Platform.h"
#include "windows/UI_Rate.h"
#include "windows/UI_TipRate.h"
#include "windows/UI_TopTips.h"

#include <fmt/format.h>

namespace td {

bool StoreRating::IsDue() {
    if (!IsOnline()) return false;
    SaveData& save = *SaveData::Instance();
    // The stage itself counts: if ShowRateStage gives 5, a saved level of 5 is due and 4 is not.
    return save.GetInt(Eu_FX::Level) >= ConfigManager::Instance()->ShowRateStage() &&
           save.GetInt(Eu_FX::HaveShowRate) == 0;
}

bool StoreRating::IsOnline() {
    return engine::Application::Instance()->InternetReachability() !=
           engine::NetworkReachability::NotReachable;
}

void StoreRating::Show() {
    const LanguageManager& texts = *LanguageManager::Instance();
    UI_TipRate* prompt = UI_TipRate::Show();
    if (!prompt) return;
    // The lambda captures nothing, as OnAnswer is static, so the answer may come long after Show
    // and its locals are gone.
    prompt->ShowTips(texts.GetString("rate"),
                     fmt::format(fmt::runtime(texts.GetString("rateJump")), kStoreName),
                     [](bool goToStore) { OnAnswer(goToStore); });
}

std::string StoreRating::StoreLink(std::string_view storeGameId) {
    return fmt::format("glim://openTopic?type=gamedetail&gameId={0}", storeGameId);
}

// A no ends here without a further message. On yes the thanks follow as soon as the link is handed
// to the opener; they do not depend on a rating being given.
void StoreRating::OnAnswer(bool goToStore) {
    if (!goToStore) return;
    Platform::Instance()->GetURLOpener().Open(StoreLink(Deployment::Instance()->StoreGameId()));
    Thank();
}

// The player may have opened the question from the settings in the meantime.
void StoreRating::ShowRateLater(float seconds) {
    DelayManager::Instance()->DelayToDo(seconds, [] {
        const UI_Rate* open = UI_Rate::Instance();
        // Tested when the delay ends, not when it is requested. A dialog object that exists but is
        // hidden counts as closed and is shown again.
        if (!open || open->UIState == UIState::Hide) UI_Rate::Show();
    });
}

void StoreRating::Thank() {
    UI_TopTips::ShowTips(LanguageManager::Instance()->GetString("rateThank"), 0);
}

} // namespace td
