#include "windows/UIButtonSound.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/ObjectBuilder.h"
#include "gamesupport/MenuFixture.h"
#include "windows/UI_Book.h"
#include "windows/UI_ButtonSound.h"
#include "windows/UI_Credit.h"
#include "windows/UI_SkillInfo.h"
#include "windows/UI_Tips.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using support::GameFixture;
using support::MenuFixture;

// The clips played so far, in order.
std::vector<std::string> Played(GameFixture& game) {
    std::vector<std::string> clips;
    for (const engine::HeadlessAudioDevice::Play& play : game.Audio().Plays()) {
        clips.emplace_back(play.Clip());
    }
    return clips;
}

// The dialogs' buttons sound as their templates set them: going on sounds
// positive, declining and closing negative, and a tap on a veil around a card
// is silent.
TEST(UIButtonSound, TheDialogsButtonsPlayTheSoundTheirTemplatesSet) {
    struct Case {
        const char* what;
        engine::GameObject& (*open)();
        const char* button;
        bool onVeil;
        const char* sound;
    };
    const Case cases[] = {
        {"tips yes", []() -> engine::GameObject& { return td::UI_Tips::Show()->GetGameObject(); },
         "btns/btn_yes", false, "Btn_Positive"},
        {"tips no", []() -> engine::GameObject& { return td::UI_Tips::Show()->GetGameObject(); },
         "btns/btn_no", false, "Btn_Negative"},
        {"credit yes",
         []() -> engine::GameObject& { return td::UI_Credit::Show()->GetGameObject(); },
         "btns/btn_yes", false, "Btn_Positive"},
        {"credit veil",
         []() -> engine::GameObject& { return td::UI_Credit::Show()->GetGameObject(); },
         "btn_blackMask", true, nullptr},
        {"book close", []() -> engine::GameObject& { return td::UI_Book::Show()->GetGameObject(); },
         "btns/btn_close", false, "Btn_Negative"},
        {"skill close",
         []() -> engine::GameObject& { return td::UI_SkillInfo::Show()->GetGameObject(); },
         "btns/btn_close", false, "Btn_Negative"},
    };
    for (const Case& c : cases) {
        MenuFixture menu(5);
        engine::GameObject& window = c.open();
        menu.WaitForInput();
        const std::size_t before = Played(menu.Game()).size();
        const engine::GameObject& button = *window.Find(c.button);
        if (c.onVeil) {
            menu.Game().ClickNearCorner(button);
        } else {
            menu.Game().Click(button);
        }
        const std::vector<std::string> played = Played(menu.Game());
        const std::vector<std::string> now(played.begin() + before, played.end());
        EXPECT_EQ(now, c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{})
            << c.what;
    }
}

// A button given a sound plays it on each click, once per click, and nothing else.
TEST(UIButtonSound, AButtonPlaysItsSoundOnEachClick) {
    // Logged in, so that the sounds are loaded and switched on.
    MenuFixture menu(5);
    GameFixture& game = menu.Game();
    const std::size_t before = Played(game).size();
    const engine::ObjectBuilder builder(game.GetEngine().GetScene(), "button.json");
    engine::GameObject& object = builder.Build(nlohmann::json::parse(R"({
        "name": "btn_go", "components": [{"type": "Image"}, {"type": "Button"},
                                         {"type": "UIButtonSound", "eu_SFX": "Btn_StartGame"}]})"));
    engine::Button& button = *object.GetComponent<engine::Button>();
    for (int click = 0; click < 2; ++click) {
        button.onClick.Invoke();
        // Past the sound manager's shortest time between two plays of one sound.
        game.StepSeconds(0.2);
    }
    const std::vector<std::string> played = Played(game);
    EXPECT_EQ(std::vector<std::string>(played.begin() + before, played.end()),
              (std::vector<std::string>{"Btn_StartGame", "Btn_StartGame"}));
    EXPECT_TRUE(game.GetLog().Faults().empty());
}

// A button left without a sound, or a sound put where there is no button, is told by name and
// path, the path running from the object up through its parents; the button still clicks.
TEST(UIButtonSound, AMissingSoundOrButtonIsReportedWithThePathUpward) {
    GameFixture game;
    const engine::ObjectBuilder builder(game.GetEngine().GetScene(), "buttons.json");
    engine::GameObject& window = builder.Build(nlohmann::json::parse(R"({
        "name": "UI_Test", "children": [{"name": "btns", "children": [
            {"name": "btn_quiet", "components": [{"type": "Image"}, {"type": "Button"},
                                                 {"type": "UIButtonSound"}]},
            {"name": "img_plain", "components": [{"type": "Image"}, {"type": "UIButtonSound"}]},
            {"name": "img_silent", "components": [{"type": "Image"}, {"type": "UI_ButtonSound"}]}
        ]}]})"));
    const auto errors = [&game] { return game.GetLog().Messages(engine::LogType::Error); };
    const auto has = [](const std::vector<std::string>& lines, const std::string& line) {
        return std::ranges::find(lines, line) != lines.end();
    };
    EXPECT_TRUE(has(errors(), "UIButtonSound找不到Button组件，img_plain/btns/UI_Test"));
    EXPECT_TRUE(has(errors(), "can not find button coomponent img_silent"));

    bool clicked = false;
    engine::Button& quiet = *window.Find("btns/btn_quiet")->GetComponent<engine::Button>();
    quiet.onClick.Add([&clicked] { clicked = true; });
    quiet.onClick.Invoke();
    game.StepFrames(1);
    EXPECT_TRUE(has(errors(), "UIButtonSound没有设置声音，btn_quiet/btns/UI_Test"));
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(Played(game).empty());
}

// The path names at most ten ancestors, so a button deep in a tree is still reported in a line.
TEST(UIButtonSound, ThePathNamesAtMostTenAncestors) {
    GameFixture game;
    nlohmann::json tree = {{"name", "btn_deep"},
                           {"components", {{{"type", "Image"}}, {{"type", "UIButtonSound"}}}}};
    for (int depth = 12; depth >= 1; --depth) {
        tree = {{"name", fmt::format("n{0}", depth)}, {"children", {tree}}};
    }
    const engine::ObjectBuilder builder(game.GetEngine().GetScene(), "deep.json");
    builder.Build(tree);
    const std::vector<std::string> errors = game.GetLog().Messages(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0],
              "UIButtonSound找不到Button组件，btn_deep/n12/n11/n10/n9/n8/n7/n6/n5/n4/n3");
}

} // namespace
