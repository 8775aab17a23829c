#pragma once

#include "core/Eu_ADType.h"
#include "localisation/Eu_TextID.h"
#include "persistence/Eu_FX.h"
#include "services/Eu_ADResult.h"

#include <fmt/format.h>

#include <functional>
#include <string>

namespace td {

// What the optional-ad offers share: a free use that replaces the next ad, the video itself,
// and the texts they fill in from the language table.
class ADOffer final {
public:
    // The offer windows' tips stand lower than the win window's, clear of their cards.
    static constexpr int kTipsOffset = 1;

    // Whether the next use of the offer behind `freeKey` is free.
    static bool IsFree(Eu_FX freeKey);
    // Uses the free turn up when there is one, before its reward is given; true if there was.
    static bool TakeFree(Eu_FX freeKey);
    // Plays a rewarded video; without an ad manager (tests, early boot) nothing happens and
    // `onResult` is never called.
    static void Play(Eu_ADType type, std::function<void(Eu_ADResult)> onResult, int tipsOffset);
    // The offer windows' yes: a free turn is used up and counts as a video's success at once;
    // without one the video plays.
    static void UseFreeOrPlay(Eu_FX freeKey, Eu_ADType type,
                              const std::function<void(Eu_ADResult)>& onResult);
    // "(taken/forever)": how far the player is on the way to an offer for good.
    static std::string Progress(int taken, int forever);

    // The text `id` in the current language, its placeholders filled with `args`.
    template <class... Args> static std::string Text(Eu_TextID id, const Args&... args) {
        return fmt::format(fmt::runtime(TextOf(id)), args...);
    }

private:
    static const std::string& TextOf(Eu_TextID id);
};

} // namespace td
