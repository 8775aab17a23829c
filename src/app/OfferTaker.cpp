/*
 * Decides, frame by frame, whether the finger is needed for an offer of a rewarded ad, and presses
 * the button that answers or opens it. A press still held is lifted first, then an offer window on
 * screen is answered, and only with neither does the menu get a look. The result tells the caller
 * whether the finger is taken, which stays true while an offer is merely being read.
 */
#include "app/OfferTaker.h"

#include "balance/ConfigManager.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "persistence/SaveData.h"
#include "ui/UILayer.h"
#include "windows/UIItem_UpgradeBtn.h"
#include "windows/UI_ADMoreMagicGem.h"
#include "windows/UI_ADMoreMoney.h"
#include "windows/UI_ADUpgrade.h"
#include "windows/UI_AutoShoot.h"
#include "windows/UI_Menu.h"

namespace td {

namespace {

// Stricter than Find(), which also counts a window that is opening or closing.
bool IsShowing(const UIWindow* window) {
    return window && window->UIState == UIState::Showing;
}

const engine::GameObject* Shown(const engine::GameObject& object) {
    return object.ActiveInHierarchy() ? &object : nullptr;
}

bool InputTaken() {
    const UILayer* layer = UILayer::Instance();
    return layer && layer->UICamera && !layer->IsBlocking();
}

// The offer window that is up (opening, showing or closing), with its two answers.
struct ShownOffer {
    const UIWindow* window = nullptr;
    const engine::Button* yes = nullptr;
    const engine::Button* no = nullptr;
};

// Fills the offer only when the window exists and is not hidden, and otherwise leaves it untouched
// for the next kind to try.
template <class Window> bool Find(ShownOffer& offer) {
    const Window* window = Window::Instance();
    if (!window || window->UIState == UIState::Hide) return false;
    offer = {window, window->btn_yes, window->btn_no};
    return true;
}

ShownOffer OfferOnScreen() {
    ShownOffer offer;
    // The chain stops at the first window found, so this order decides when several are up.
    Find<UI_ADUpgrade>(offer) || Find<UI_ADMoreMoney>(offer) || Find<UI_AutoShoot>(offer) ||
        Find<UI_ADMoreMagicGem>(offer);
    return offer;
}

// Whether the offer behind `takenKey` can still be taken, short of for good.
bool IsOpen(Eu_FX takenKey, int foreverTimes) {
    // With a limit of 3, a count of 2 is still open and a count of 3 is closed.
    return SaveData::Instance()->GetInt(takenKey) < foreverTimes;
}

} // namespace

OfferTaker::OfferTaker(engine::Engine& owner, bool takes)
    : tap(owner)
    , reading(owner)
    , takesOffers(takes) {}

bool OfferTaker::BeforeFrame() {
    if (tap.LiftIfPressed()) return true;
    if (const ShownOffer offer = OfferOnScreen(); offer.window) {
        AnswerOffer(*offer.window, *offer.yes, *offer.no);
        return true;
    }
    acceptedWindow = nullptr;
    return OpenMenuOffer();
}

// Yes once an opening when taking offers; no otherwise, and after that.
void OfferTaker::AnswerOffer(const UIWindow& window, const engine::Button& yes,
                             const engine::Button& no) {
    // If a video fails and the window stays up, the pointers match and the next answer is no.
    const bool acceptNow = takesOffers && acceptedWindow != &window;
    const engine::GameObject* answer = nullptr;
    if (InputTaken() && IsShowing(&window)) {
        answer = Shown((acceptNow ? yes : no).GetGameObject());
    }
    // The press below relies on HasRead answering false while there is no button to press.
    if (!reading.HasRead(answer)) return;
    if (acceptNow) acceptedWindow = &window;
    tap.Press(*answer);
}

bool OfferTaker::OpenMenuOffer() {
    const UI_Menu* menu = UI_Menu::Instance();
    if (!IsShowing(menu)) {
        // Leaving the menu ends the visit, so each offer may be asked for again on the next one.
        askedAutoShoot = askedFastGem = askedADUpgrade = false;
        return false;
    }
    if (!takesOffers) return false;
    const MenuOffer offer = OfferOnMenu(*menu);
    if (!offer.button) return false;
    // The mark is set together with the press, so an offer still being read is found again next
    // frame.
    if (InputTaken() && reading.HasRead(offer.button)) {
        *offer.asked = true;
        tap.Press(*offer.button);
    }
    // True even without a press, which keeps another finger from tapping the menu in the meantime.
    return true;
}

OfferTaker::MenuOffer OfferTaker::OfferOnMenu(const UI_Menu& menu) {
    const ConfigManager& config = *ConfigManager::Instance();
    if (!askedAutoShoot &&
        IsOpen(Eu_FX::AutoShootEnableTimes, config.AutoShoot_ForverUnlockTimes())) {
        if (const engine::GameObject* button = Shown(menu.OfferButton(true))) {
            return {button, &askedAutoShoot};
        }
    }
    if (!askedFastGem &&
        IsOpen(Eu_FX::UnlockMagicGemADWtachedTimes, config.FastGem_ForverUnlockTimes())) {
        if (const engine::GameObject* button = Shown(menu.OfferButton(false))) {
            return {button, &askedFastGem};
        }
    }
    return UpgradeOffer(menu);
}

// Asked for only when the coins cover neither upgrade, as a player short of them would.
OfferTaker::MenuOffer OfferTaker::UpgradeOffer(const UI_Menu& menu) {
    if (askedADUpgrade || ConfigManager::Instance()->ChcekUpgrade() != ConfigManager::kNoUpgrade) {
        return {};
    }
    // The attack button is tried first; the other is looked at only if that one is hidden or
    // offers no ad.
    for (const bool atk : {true, false}) {
        const UIItem_UpgradeBtn& upgrade = menu.UpgradeBtn(atk);
        const engine::GameObject* button = Shown(upgrade.GetGameObject());
        if (button && upgrade.OffersAD()) return {button, &askedADUpgrade};
    }
    return {};
}

} // namespace td
