#pragma once

#include "app/ButtonReading.h"
#include "app/ButtonTap.h"

namespace engine {
class Button;
class Engine;
class GameObject;
} // namespace engine

namespace td {

class UI_Menu;
class UIWindow;

// A player's answer to the offers of rewarded ads: one who takes them all, or one who passes
// each by. In an offer's window it presses yes once each time the window opens, and no after
// that (after a video that failed, or rather than watch again). Taking offers, it also opens the
// menu's automatic-shooting and fast-gem offers once a visit, and asks for the ad-paid upgrade
// when the coins cover no upgrade and a button offers one. It acts before the menu's and the
// result windows' fingers, and keeps the finger while an offer's window is up.
class OfferTaker final {
public:
    OfferTaker(engine::Engine& engine, bool takesOffers);

    // Moves the finger for the coming frame; true when it has the finger in this frame.
    bool BeforeFrame();

private:
    // A button of the menu that opens an offer, and the mark that it was asked for this visit.
    struct MenuOffer {
        const engine::GameObject* button = nullptr;
        bool* asked = nullptr;
    };

    void AnswerOffer(const UIWindow& window, const engine::Button& yes, const engine::Button& no);
    bool OpenMenuOffer();
    MenuOffer OfferOnMenu(const UI_Menu& menu);
    MenuOffer UpgradeOffer(const UI_Menu& menu);

    ButtonTap tap;
    ButtonReading reading;
    bool takesOffers;
    // The offer window answered yes since it opened; none once no offer window is up.
    const UIWindow* acceptedWindow = nullptr;
    // What this menu visit asked for already.
    bool askedAutoShoot = false;
    bool askedFastGem = false;
    bool askedADUpgrade = false;
};

} // namespace td
