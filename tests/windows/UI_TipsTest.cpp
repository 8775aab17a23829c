#include "windows/UI_Tips.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "gamesupport/MenuFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

namespace {

using support::MenuFixture;
using td::UI_Tips;

constexpr double kClosed = 0.5;

UI_Tips& Ask(MenuFixture& menu, std::function<void(bool)> callback) {
    UI_Tips* tips = UI_Tips::Show();
    if (!tips) throw std::runtime_error("the yes/no dialog cannot be made from its template");
    tips->ShowTips("网络", "请检查网络后重试", std::move(callback));
    menu.WaitForInput();
    return *tips;
}

// The title and the sentence are the caller's; each button answers once, with its own answer,
// and closes the dialog through its animation. A dialog asked without a callback closes all
// the same.
TEST(UI_Tips, EachButtonAnswersOnceAndCloses) {
    struct Case {
        const char* button;
        bool withCallback;
        std::optional<bool> answer;
    };
    const Case cases[] = {
        {"btn_yes", true, true},
        {"btn_no", true, false},
        {"btn_yes", false, std::nullopt},
        {"btn_no", false, std::nullopt},
    };
    for (const Case& c : cases) {
        MenuFixture menu(5);
        std::vector<bool> answers;
        UI_Tips& tips = Ask(menu, c.withCallback ? std::function<void(bool)>([&answers](bool yes) {
                                answers.push_back(yes);
                            })
                                                 : nullptr);
        EXPECT_EQ(tips.txt_tittle->text, "网络");
        EXPECT_EQ(tips.txt_content->text, "请检查网络后重试");

        const engine::Button& pressed =
            std::string(c.button) == "btn_yes" ? *tips.btn_yes : *tips.btn_no;
        menu.Game().Click(pressed.GetGameObject());
        menu.Game().Click(pressed.GetGameObject());
        EXPECT_EQ(tips.UIState, td::UIState::Hiding) << c.button;
        menu.Game().StepSeconds(kClosed);
        EXPECT_EQ(tips.UIState, td::UIState::Hide) << c.button;
        ASSERT_EQ(answers.size(), c.answer ? 1u : 0u) << c.button;
        if (c.answer) {
            EXPECT_EQ(answers[0], *c.answer) << c.button;
        }
    }
}

// The callback stays until the next question replaces it: the second answer goes to the second
// caller alone.
TEST(UI_Tips, TheNextQuestionReplacesTheCallback) {
    MenuFixture menu(5);
    int firstCalls = 0;
    int secondCalls = 0;
    UI_Tips& tips = Ask(menu, [&firstCalls](bool) { ++firstCalls; });
    menu.Game().Click(tips.btn_no->GetGameObject());
    menu.Game().StepSeconds(kClosed);

    Ask(menu, [&secondCalls](bool) { ++secondCalls; });
    menu.Game().Click(tips.btn_yes->GetGameObject());
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 1);
}

} // namespace
