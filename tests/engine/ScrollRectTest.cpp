/*
 * Drives a scrolling list through simulated presses, moves and frames, and checks where its
 * content ends up. A JSON description built for a chosen content height is turned into live
 * objects by the UI world, and the tests then look those objects up by path. Content taller than
 * the 200-unit view can travel by the difference in height, while shorter content has no travel
 * and rests at the top. Dragging, setting a normalized position and moving the content directly
 * are each held to those same limits.
 */
#include "engine/ScrollRect.h"

#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/RectTransform.h"
#include "support/ExpectNear.h"
#include "support/Printers.h"
#include "support/UIWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::RectTransform;
using engine::ScrollRect;
using engine::Vector3;
using nlohmann::json;

// A 200 x 200 list, as the book lays out its rows: the content hangs from the top of the
// viewport, as wide as it and `height` tall, with a button as its first row.
json ScrollView(float height) {
    json view = json::parse(R"({
        "name": "Scroll View",
        "components": [
            {"type": "RectTransform", "sizeDelta": [200, 200]},
            {"type": "Image"},
            {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport"}
        ],
        "children": [{
            "name": "Viewport",
            "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                {"type": "Image"}
            ],
            "children": [{
                "name": "Content",
                "components": [
                    {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                     "sizeDelta": [0, 0]}
                ],
                "children": [{
                    "name": "row",
                    "components": [
                        {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                         "pivot": [0.5, 1], "sizeDelta": [200, 50]},
                        {"type": "Image"},
                        {"type": "Button"}
                    ]
                }]
            }]
        }]
    })");
    // The 0 in the literal is replaced by the real height. Both vertical anchors are 1, so this
    // sizeDelta entry is the whole height, not an addition to the viewport's. The indexes need
    // Content to stay the first child of the first child, with RectTransform as its first
    // component.
    view["children"][0]["children"][0]["components"][0]["sizeDelta"][1] = height;
    return view;
}

class ScrollRectTest : public ::testing::Test {
protected:
    // 600 of content in a view of 200 leaves 400 to scroll, the far limit the fixture's tests
    // expect.
    void SetUp() override { ui.Build(ScrollView(600)); }

    // Screen points reach the canvas through the camera's arithmetic, so a drag's moves carry
    // rounding.
    void ExpectContentAt(float y, const char* what) {
        EXPECT_NEAR(Content().AnchoredPosition().y, y, 1e-3) << what;
    }
    RectTransform& Content() { return ui.Get<RectTransform>("Scroll View/Viewport/Content"); }
    ScrollRect& Scroll() { return ui.Get<ScrollRect>("Scroll View"); }

    support::UIWorld ui;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithTheFingerAndStopsAtItsEnds) {
    ui.Press({0, -50});
    ui.MoveTo({0, 0});
    ExpectContentAt(50, "with the finger");
    // Movement counts from the press: 250 - (-50) = 300.
    ui.MoveTo({30, 250});
    ExpectContentAt(300, "with the finger");
    EXPECT_FLOAT_EQ(Content().AnchoredPosition().x, 0) << "the list does not scroll sideways";
    // The finger has gone 1050 up, but the content stops at 400.
    ui.MoveTo({0, 1000});
    ExpectContentAt(400, "the bottom of the content at the bottom of the view");
    ui.MoveTo({0, -1000});
    ExpectContentAt(0, "the top of the content at the top of the view");
    ui.Release({0, -1000});
}

TEST_F(ScrollRectTest, ADragTakesThePressFromTheRowUnderTheFinger) {
    int clicks = 0;
    ui.Get<engine::Button>("Scroll View/Viewport/Content/row").onClick.Add([&clicks] { ++clicks; });

    ui.Press({0, 80});
    ui.MoveTo({0, 80 + engine::EventSystem::kDragThreshold});
    // Back at the press point the net movement is zero, yet the click stays lost once the
    // threshold has been reached.
    ui.MoveTo({0, 80});
    ui.Release({0, 80});
    EXPECT_EQ(clicks, 0);

    ui.Press({0, 80});
    ui.MoveTo({0, 80 + engine::EventSystem::kDragThreshold / 2});
    ui.Release({0, 80});
    EXPECT_EQ(clicks, 1) << "a press that moves less is still a tap";
}

TEST_F(ScrollRectTest, TheNormalizedPositionReadsAndSetsHowFarTheContentIsScrolled) {
    struct Case {
        float set;
        float contentY;
    };
    // Vertically 1 is the top and 0 the bottom, so the offset is (1 - set) * 400: 0.25 gives 300.
    // Values outside 0 to 1 are clamped, so -1 lands at 400 and 2 at 0.
    const Case cases[] = {{1, 0}, {0, 400}, {0.25f, 300}, {-1, 400}, {2, 0}};
    for (const Case& c : cases) {
        Scroll().SetNormalizedPosition({0, c.set});
        EXPECT_FLOAT_EQ(Content().AnchoredPosition().y, c.contentY) << c.set;
        EXPECT_FLOAT_EQ(Scroll().NormalizedPosition().y, std::clamp(c.set, 0.0f, 1.0f)) << c.set;
    }
}

TEST(ScrollRect, ContentThatFitsKeepsToTheTopOfTheView) {
    support::UIWorld ui;
    ui.Build(ScrollView(100));
    auto& content = ui.Get<RectTransform>("Scroll View/Viewport/Content");
    content.SetAnchoredPosition(0, -60);
    // The content was moved directly, without a drag, and the frame step brings it back to the
    // top.
    ui.Runner().StepFrame();
    EXPECT_EQ(content.AnchoredPosition(), Vector3(0, 0));

    ui.Get<ScrollRect>("Scroll View").SetNormalizedPosition({0, 0});
    EXPECT_EQ(content.AnchoredPosition(), Vector3(0, 0));
    // With nothing to scroll, the position reads 1 even after 0 was set.
    EXPECT_FLOAT_EQ(ui.Get<ScrollRect>("Scroll View").NormalizedPosition().y, 1);
}

} // namespace
