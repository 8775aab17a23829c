#include "windows/UI_Rate.h"

#include "analytics/AnalysisManager.h"
#include "engine/Button.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "localisation/LanguageManager.h"
#include "persistence/SaveData.h"
#include "windows/StoreRating.h"
#include "windows/UI_TopTips.h"

#include <fmt/format.h>

namespace td {

namespace {
// The rate dialog opens over the menu: its tips sit clear of the menu's skill grid.
constexpr int kNoNetworkTipsOffset = 1;
} // namespace

void UI_Rate::UIGetComponent() {
    btn_blackMask = ChildButton("btn_blackMask");
    btn_no = ChildButton("btns/btn_no");
    bool complete = btn_blackMask && btn_no;
    for (int star = 1; star <= kStars; ++star) {
        const std::string path = fmt::format("btns/starts/starBtn ({0})", star);
        starKeys[star - 1] = fmt::format("starBtn ({0})", star);
        starBtns[star - 1] = ChildButton(path);
        starObjs[star - 1] = Child(path + "/starImg");
        complete = complete && starBtns[star - 1] && starObjs[star - 1];
    }
    if (!complete) throw engine::DataError("the window UI_Rate misses one of its parts");
}

// Marked when it opens, not when answered: a player who closes it has been asked all the same.
void UI_Rate::OnOpen() {
    SaveData& save = *SaveData::Instance();
    if (save.GetInt(Eu_FX::HaveShowRate) == 0) save.SetInt(Eu_FX::HaveShowRate, 1);
    LightStars(0);
}

void UI_Rate::OnButtonClick(const std::string& btnKey) {
    // A tap while the window is on its way out would rate twice.
    if (UIState != td::UIState::Showing) return;
    if (btnKey == "btn_no" || btnKey == "btn_blackMask") {
        AnimationClose();
        return;
    }
    for (int star = 1; star <= kStars; ++star) {
        if (btnKey == starKeys[star - 1]) OnStar(star);
    }
}

void UI_Rate::OnStar(int star) {
    if (AnalysisManager* analytics = AnalysisManager::Instance()) analytics->OnUserRate(star);
    LightStars(star);
    if (star < kStoreStars) {
        StoreRating::Thank();
        AnimationClose();
        return;
    }
    // Without the network the store cannot open: the window stays for a try once online.
    if (!StoreRating::IsOnline()) {
        ShowNoNetwork();
        return;
    }
    StoreRating::Show();
    AnimationClose();
}

void UI_Rate::LightStars(int star) {
    for (int i = 0; i < kStars; ++i) starObjs[i]->SetActive(i < star);
}

// One line that names both the failure and its cause: the top tip has room for no more, and the
// general network tip after it would run off its edges.
void UI_Rate::ShowNoNetwork() {
    UI_TopTips::ShowTips(LanguageManager::Instance()->GetString(Eu_TextID::rateFailed),
                         kNoNetworkTipsOffset);
}

} // namespace td
