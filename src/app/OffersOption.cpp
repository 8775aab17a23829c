/*
 * Registers --offers, which maps accept to true and decline to false in the caller's flag during
 * parsing; left out, the flag keeps the value the caller gave it.
 */
#include "app/OffersOption.h"

#include <map>
#include <string>

namespace td {

CLI::Option* AddOffersOption(CLI::App& command, bool& takesOffers) {
    // Static, as the callback reads it after this function returns.
    static const std::map<std::string, bool> kAnswers = {{"accept", true}, {"decline", false}};
    return command
        .add_option_function<std::string>(
            "--offers",
            [&takesOffers](const std::string& answer) { takesOffers = kAnswers.at(answer); },
            "What the bots answer every offer of a rewarded ad: accept (take it, and watch the "
            "video the simulated networks play) or decline (the default: pass it by)")
        ->check(CLI::IsMember(kAnswers));
}

} // namespace td
