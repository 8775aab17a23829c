/*
 * Builds a list row from JSON, clicks its one button and checks what the row heard and what was
 * logged. The row notes its own hooks and the button keys in a single list, so the order between
 * them is tested too.
 */
#include "ui/BaseUIItem.h"

#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/ObjectBuilder.h"
#include "gamesupport/GameFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// A list row as the game's widgets are written: it finds its children, then sets itself up,
// and hears its buttons by their own names.
class UIItem_Row final : public td::BaseUIItem {
public:
    std::vector<std::string> heard;

private:
    void UIGetComponent() override {
        heard.push_back("UIGetComponent");
        ChildButton("btns/btn_yes");
        // The description below has no such child: this is the lookup that must log the error
        // expected at the end.
        ChildButton("btns/btn_missing");
    }
    void OnInit() override { heard.push_back("OnInit"); }
    void OnButtonClick(const std::string& btnKey) override { heard.push_back(btnKey); }
};

TEST(BaseUIItem, AWidgetFindsItsChildrenThenSetsUpAndHearsItsButtonsByName) {
    support::GameFixture game;
    engine::ComponentRegistry::Instance().Register<UIItem_Row>("UIItem_Row");
    const engine::ObjectBuilder builder(game.GetEngine().GetScene(), "UIItem_Row.json");
    engine::GameObject& row = builder.Build(nlohmann::json::parse(R"({
        "name": "UIItem_Row", "components": [{"type": "UIItem_Row"}],
        "children": [{"name": "btns", "children": [
            {"name": "btn_yes", "components": [{"type": "Image"}, {"type": "Button"}]}]}]})"));
    UIItem_Row& item = *row.GetComponent<UIItem_Row>();
    row.Find("btns/btn_yes")->GetComponent<engine::Button>()->onClick.Invoke();
    // No frame is stepped here, so building alone must have run both hooks. The click arrives as
    // "btn_yes", the last part of the path the button was looked up by.
    EXPECT_THAT(item.heard, testing::ElementsAre("UIGetComponent", "OnInit", "btn_yes"));
    EXPECT_THAT(game.GetLog().Messages(engine::LogType::Error),
                testing::ElementsAre("UIItem_Row has no child btns/btn_missing"));
}

} // namespace
