#pragma once

#include "ui/BaseUI.h"

#include <string_view>

namespace td {

// The note "press back again to leave": the first back press only shows it, so a player who hit
// the key by accident does not lose the stage; a second one while the note is up leaves the game.
// The note goes by itself after a while, and the next press starts over.
class UI_ExitGame final : public BaseUI<UI_ExitGame> {
public:
    static constexpr std::string_view kWindowName = "UI_ExitGame";

    float lifeTime = 2;
    float lifeTimeCount = 0;
    bool doCount = false;

    // The back key: shows the note, or leaves the game while the note is up.
    static void OnBackKey();

protected:
    void OnOpen() override;
    // The note only informs: input goes on while it opens, so a battle is not held up.
    bool IsPlayShowAniOnEnable() const override { return false; }

private:
    void Update() override;
    static void Leave();
};

} // namespace td
