#include "ui/UIGrayScale.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ObjectBuilder.h"
#include "engine/Text.h"
#include "gamesupport/GameFixture.h"

#include <gtest/gtest.h>

namespace {

// Gray reaches every picture and text of the widget, the hidden ones too, so that a level mark
// shown later is as gray as the rest; and it all comes back when the widget can be used again.
TEST(UIGrayScale, GrayReachesEveryGraphicUnderTheWidgetAndGoesAgain) {
    support::GameFixture game;
    const engine::ObjectBuilder builder(game.GetEngine().GetScene(), "button.json");
    engine::GameObject& button = builder.Build(nlohmann::json::parse(R"({
        "name": "button", "components": [{"type": "Image"}, {"type": "UIGrayScale"}],
        "children": [
            {"name": "img_icon", "components": [{"type": "Image"}]},
            {"name": "obj_mark", "active": false, "children": [
                {"name": "txt_sec", "components": [{"type": "Text"}]}]}]})"));
    td::UIGrayScale& gray = *button.GetComponent<td::UIGrayScale>();
    const engine::Graphic* drawn[] = {
        button.GetComponent<engine::Image>(),
        button.Find("img_icon")->GetComponent<engine::Image>(),
        button.Find("obj_mark/txt_sec")->GetComponent<engine::Text>()};

    gray.SetGray(true);
    for (const engine::Graphic* graphic : drawn) EXPECT_EQ(graphic->material, "UI-Default-Gray");
    gray.SetGray(false);
    for (const engine::Graphic* graphic : drawn) EXPECT_EQ(graphic->material, "");
    EXPECT_FALSE(gray.IsGray());
}

// A button grayed before it was ever shown (its bar hides it until its skill is enabled) is gray
// when it first shows.
TEST(UIGrayScale, AWidgetGrayedWhileHiddenShowsGray) {
    support::GameFixture game;
    const engine::ObjectBuilder builder(game.GetEngine().GetScene(), "button.json");
    engine::GameObject& button = builder.Build(nlohmann::json::parse(R"({
        "name": "button", "active": false,
        "components": [{"type": "Image"}, {"type": "UIGrayScale"}]})"));
    button.GetComponent<td::UIGrayScale>()->SetGray(true);
    button.SetActive(true);
    EXPECT_EQ(button.GetComponent<engine::Image>()->material, "UI-Default-Gray");
}

} // namespace
