#include "windows/UI_ADMoreMoney.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "gamesupport/MenuFixture.h"
#include "persistence/SaveData.h"
#include "services/ADManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using support::MenuFixture;
using td::Eu_ADResult;
using td::Eu_FX;
using td::UI_ADMoreMoney;

constexpr int kLevel = 30;
constexpr int kRate = 3;
// Past the dialog's opening or closing animation.
constexpr double kAnimation = 1;

// The dialog up, as the win window opens it, telling `heard` every outcome.
UI_ADMoreMoney& Ask(MenuFixture& game, std::vector<Eu_ADResult>& heard) {
    UI_ADMoreMoney* dialog = UI_ADMoreMoney::Show();
    if (!dialog) throw std::runtime_error("the dialog cannot be made from its template");
    dialog->SetData(kRate, [&heard](Eu_ADResult result) { heard.push_back(result); });
    game.WaitForInput();
    return *dialog;
}

bool IsShowing(const UI_ADMoreMoney& dialog) {
    return dialog.UIState == td::UIState::Showing;
}

// Whoever opened the dialog hears exactly once how it went: Sucess when a video succeeded, and
// then nothing on closing; Failed when it closes without one, however often a video failed.
TEST(UI_ADMoreMoney, TheOpenerHearsTheOutcomeExactlyOnce) {
    enum class Close { ByItself, No, Veil };
    struct Case {
        const char* name;
        std::vector<Eu_ADResult> verdicts;
        Close close;
        Eu_ADResult heard;
    };
    const Case cases[] = {
        {"success", {Eu_ADResult::Sucess}, Close::ByItself, Eu_ADResult::Sucess},
        {"success twice",
         {Eu_ADResult::Sucess, Eu_ADResult::Sucess},
         Close::ByItself,
         Eu_ADResult::Sucess},
        {"failures, then no",
         {Eu_ADResult::Failed, Eu_ADResult::NoAD},
         Close::No,
         Eu_ADResult::Failed},
        {"the veil", {}, Close::Veil, Eu_ADResult::Failed},
    };
    for (const Case& c : cases) {
        MenuFixture game(kLevel);
        std::vector<Eu_ADResult> heard;
        UI_ADMoreMoney& dialog = Ask(game, heard);
        for (const Eu_ADResult verdict : c.verdicts) dialog.OnADResult(verdict);
        if (c.close == Close::No) game.Game().Click(dialog.btn_no->GetGameObject());
        if (c.close == Close::Veil) {
            game.Game().ClickNearCorner(dialog.btn_blackMask->GetGameObject());
        }
        EXPECT_FALSE(IsShowing(dialog)) << c.name;
        game.Game().StepSeconds(kAnimation);
        EXPECT_EQ(heard, std::vector<Eu_ADResult>{c.heard}) << c.name;
    }
}

// A verdict other than success leaves the dialog open for another try; yes asks for the video.
TEST(UI_ADMoreMoney, YesAsksForTheVideoAndAFailureLeavesTheDialogOpen) {
    MenuFixture game(kLevel);
    std::vector<Eu_ADResult> heard;
    UI_ADMoreMoney& dialog = Ask(game, heard);
    EXPECT_EQ(dialog.txt_content->text, "看一段视频，领取3倍金币");

    game.Game().Click(dialog.btn_yes->GetGameObject());
    EXPECT_TRUE(td::ADManager::Instance()->IsADPlaying());
    dialog.OnADResult(Eu_ADResult::Failed);
    EXPECT_TRUE(IsShowing(dialog));
    EXPECT_EQ(heard, std::vector<Eu_ADResult>{});
}

// Ticked when it closes, the switch is kept even though no video was watched; each showing
// starts unticked.
TEST(UI_ADMoreMoney, TheTickIsKeptWithoutAVideoAndStartsOffOnEveryShowing) {
    MenuFixture game(kLevel, {{Eu_FX::DoNotTipsMoreMoney, "0"}});
    std::vector<Eu_ADResult> heard;
    UI_ADMoreMoney& dialog = Ask(game, heard);
    EXPECT_FALSE(dialog.doNotTips.obj_doNotTipsMark->ActiveSelf());
    game.Game().Click(dialog.doNotTips.btn_doNotTips->GetGameObject());
    EXPECT_TRUE(dialog.doNotTips.obj_doNotTipsMark->ActiveSelf());
    EXPECT_EQ(game.Game().Save().GetInt(Eu_FX::DoNotTipsMoreMoney), 0) << "kept on closing";

    game.Game().Click(dialog.btn_no->GetGameObject());
    EXPECT_EQ(game.Game().Save().GetInt(Eu_FX::DoNotTipsMoreMoney), 1);
    game.Game().StepSeconds(kAnimation);
    Ask(game, heard);
    EXPECT_FALSE(dialog.doNotTips.obj_doNotTipsMark->ActiveSelf());
}

} // namespace
