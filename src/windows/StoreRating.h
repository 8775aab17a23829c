#pragma once

#include <string>
#include <string_view>

namespace td {

// Asking the player to rate the game in the publisher's store app: when the question is due, and
// the prompt that leads to the store. A player is asked once, once far enough into the game to
// have an opinion, and only while online, since the store cannot open without the network.
class StoreRating final {
public:
    // The store app as the prompt names it.
    static constexpr std::string_view kStoreName = "Glimmer";
    // After the menu opens, so the question comes over the menu rather than before it.
    static constexpr float kAfterMenu = 0.3f;
    // After an offer's window closes, so the two are not mistaken for one.
    static constexpr float kAfterOffer = 0.5f;

    // Online, far enough for the install's test group, and never asked before.
    static bool IsDue();
    static bool IsOnline();
    // The prompt: on yes, the store's page of the game opens and the player is thanked.
    static void Show();
    // The store app's page of the game with the store id `storeGameId`.
    static std::string StoreLink(std::string_view storeGameId);
    // The rate dialog, `seconds` of game time from now.
    static void ShowRateLater(float seconds);
    // The thank-you note at the top of the screen.
    static void Thank();

private:
    static void OnAnswer(bool goToStore);
};

} // namespace td
