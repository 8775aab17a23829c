#include "engine/Frame.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/ObjectBuilder.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "support/UIWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::DrawList;
using engine::Frame;
using nlohmann::json;
using support::Node;

json Picture(const std::string& sprite) {
    return Node(sprite, {support::Rect({0, 0}, {50, 50}), {{"type", "Image"}, {"sprite", sprite}}});
}

// A canvas of its own at the top of the scene, seen through a camera `halfHeight` high and
// showing one image named after it.
json CanvasNamed(const std::string& name, int sortingOrder, float halfHeight = 375) {
    return Node(name, {{{"type", "Canvas"}, {"sortingOrder", sortingOrder}}},
                {Node("UICamera", {{{"type", "Camera"}, {"orthographicSize", halfHeight}}}),
                 Picture(name)});
}

class FrameTest : public testing::Test {
protected:
    FrameTest() {
        engine::GameObject& eye = Create(Node(
            "Main Camera", {{{"type", "Camera"}, {"main", true}, {"orthographicSize", 3.75}}}));
        eye.GetTransform().SetLocalPosition({1, 0, -10});
        Create(Node("wall", {{{"type", "SpriteRenderer"}, {"sprite", "wall"}}}));
        ui.Build(Picture("root"));
    }

    engine::GameObject& Create(const json& description) {
        return engine::ObjectBuilder(ui.World().GetScene(), "scene.json").Build(description);
    }

    // The first sprite each canvas draws, bottom-most canvas first.
    static std::vector<std::string> CanvasesOf(const Frame& frame) {
        std::vector<std::string> shown;
        for (const DrawList& canvas : frame.Canvases()) {
            shown.push_back(canvas.Items().empty() ? "" : canvas.Items()[0].sprite->Name());
        }
        return shown;
    }

    support::UIWorld ui;
};

TEST_F(FrameTest, TheWorldComesFirstThroughTheMainCamera) {
    const Frame frame = Frame::Of(ui.World().GetScene());
    ASSERT_TRUE(frame.World().HasView());
    EXPECT_EQ(frame.World().GetView().centre, engine::Vector3(1, 0, -10));
    EXPECT_EQ(frame.World().GetView().halfHeight, 3.75f);
    ASSERT_EQ(frame.World().Items().size(), 1u);
    EXPECT_EQ(frame.World().Items()[0].sprite->Name(), "wall");
    EXPECT_EQ(CanvasesOf(frame), std::vector<std::string>{"root"});
    EXPECT_EQ(frame.InterfaceItemCount(), 1u);
}

// Higher sorting orders on top; of equal orders the canvas made later. A canvas that is off, or
// has no camera to be seen through, is not in the frame.
TEST_F(FrameTest, CanvasesFollowBySortingOrderThenByWhenTheyWereMade) {
    Create(CanvasNamed("top", 5, 200));
    Create(CanvasNamed("under", -1));
    Create(CanvasNamed("late", 0));
    Create(CanvasNamed("off", 9)).GetComponent<engine::Canvas>()->SetEnabled(false);
    Create(CanvasNamed("blind", 9)).GetComponent<engine::Canvas>()->camera = "nowhere";

    const Frame frame = Frame::Of(ui.World().GetScene());
    EXPECT_EQ(CanvasesOf(frame), (std::vector<std::string>{"under", "root", "late", "top"}));
    EXPECT_EQ(frame.Canvases().back().GetView().halfHeight, 200) << "each through its own camera";
    EXPECT_EQ(frame.InterfaceItemCount(), 4u);
}

// The engine keeps one frame and takes it again every frame: it shows what is there now.
TEST_F(FrameTest, AFrameTakenAgainShowsWhatIsThereNow) {
    engine::Canvas& top = *Create(CanvasNamed("top", 5)).GetComponent<engine::Canvas>();
    Frame frame;
    frame.Take(ui.World().GetScene());
    ASSERT_EQ(CanvasesOf(frame), (std::vector<std::string>{"root", "top"}));

    top.SetEnabled(false);
    frame.Take(ui.World().GetScene());
    EXPECT_EQ(CanvasesOf(frame), std::vector<std::string>{"root"});
    EXPECT_EQ(frame.InterfaceItemCount(), 1u);
    EXPECT_EQ(frame.World().Items().size(), 1u);

    frame.Clear();
    EXPECT_FALSE(frame.World().HasView());
    EXPECT_TRUE(frame.World().Items().empty());
    EXPECT_TRUE(frame.Canvases().empty());
}

} // namespace
