/*
 * Checks how a rect transform's rectangle follows from its parent's rectangle and its own
 * settings, and how both stay in step with the plain transform. The tests build nodes from JSON in
 * a fresh UI world and compare rectangles and positions worked out by hand. Some results are read
 * straight after a change and others only after a stepped frame, so where StepFrame stands is part
 * of what is tested.
 */
#include "engine/RectTransform.h"

#include "engine/Application.h"
#include "engine/Camera.h"
#include "support/ExpectNear.h"
#include "support/Printers.h"
#include "support/TestProgram.h"
#include "support/UIWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::GameObject;
using engine::Rectangle;
using engine::RectTransform;
using engine::Vector3;
using nlohmann::json;

// A node with a rect transform of these settings and nothing else.
json Node(const std::string& name, json rect, json children = json::array()) {
    rect["type"] = "RectTransform";
    return support::Node(name, {rect}, std::move(children));
}

// A 400 x 200 panel in the middle of the canvas, its origin at its centre.
const json kPanel = Node("panel", {{"sizeDelta", {400, 200}}});

TEST(RectTransform, ItsRectangleComesFromAnchorsPivotAnchoredPositionAndSizeDelta) {
    struct Case {
        const char* what;
        json rect;
        Rectangle inParent;
    };
    // Size is the parent's size times the anchor span, plus sizeDelta; the pivot lies at the
    // anchor point plus anchoredPosition. Pinned to the upper right, the anchor is (200, 100) and
    // the pivot (190, 90), so a 50 x 50 node hung from its upper right corner starts at (140, 40).
    // With the margin, a width of 400 - 20 = 380 centred on x = 5 starts at -185.
    const Case cases[] = {
        {"centred by default", {{"sizeDelta", {100, 50}}}, {-50, -25, 100, 50}},
        {"pinned to the lower left by its own lower left",
         {{"anchorMin", {0, 0}},
          {"anchorMax", {0, 0}},
          {"pivot", {0, 0}},
          {"anchoredPosition", {10, 20}},
          {"sizeDelta", {100, 50}}},
         {-190, -80, 100, 50}},
        {"pinned to the upper right by its own upper right",
         {{"anchorMin", {1, 1}},
          {"anchorMax", {1, 1}},
          {"pivot", {1, 1}},
          {"anchoredPosition", {-10, -10}},
          {"sizeDelta", {50, 50}}},
         {140, 40, 50, 50}},
        {"stretched over the parent",
         {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}},
         {-200, -100, 400, 200}},
        {"stretched less a margin, moved right",
         {{"anchorMin", {0, 0}},
          {"anchorMax", {1, 1}},
          {"anchoredPosition", {5, 0}},
          {"sizeDelta", {-20, -40}}},
         {-185, -80, 380, 160}},
        {"a strip across the middle hanging from its top edge",
         {{"anchorMin", {0, 0.5}},
          {"anchorMax", {1, 0.5}},
          {"pivot", {0.5, 1}},
          {"sizeDelta", {0, 30}}},
         {-200, -30, 400, 30}},
    };
    for (const Case& c : cases) {
        support::UIWorld ui;
        GameObject& panel = ui.Build(kPanel);
        GameObject& node = ui.Build(Node("node", c.rect), &panel);
        const RectTransform& rect = *node.GetComponent<RectTransform>();

        EXPECT_EQ(rect.Rect(), c.inParent) << c.what;
        const Vector3 pivot = rect.Pivot();
        // The transform's position is the pivot point, not the rectangle's corner: the upper right
        // case gives x = 140 + 1 * 50 = 190.
        support::ExpectNear(
            node.GetTransform().LocalPosition(),
            {c.inParent.x + pivot.x * c.inParent.width, c.inParent.y + pivot.y * c.inParent.height},
            c.what);
        // No conversion is needed here, because the panel's origin lies at the middle of the
        // canvas and panel and world coordinates agree.
        support::ExpectNear(RectTransform::WorldCornersOf(node)[2], c.inParent.Corners()[2],
                            c.what);
    }
}

// The canvas is the camera's view, so a screen of another shape, or a camera fitted to it,
// changes the room every stretched node has; anchored nodes follow at the next frame.
TEST(RectTransform, NodesFollowTheCanvasWhenTheCameraViewChanges) {
    support::UIWorld ui;
    engine::Application device(support::TestProgram(), {.screen = engine::ScreenSize{1000, 750}});
    GameObject& full = ui.Build(
        Node("full", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}));
    GameObject& corner = ui.Build(
        Node("corner",
             {{"anchorMin", {1, 1}}, {"anchorMax", {1, 1}}, {"anchoredPosition", {-50, -50}}}));
    EXPECT_EQ(ui.GetCanvas().LocalRect(), Rectangle(-500, -375, 1000, 750));
    EXPECT_FLOAT_EQ(full.GetComponent<RectTransform>()->Width(), 1000);
    support::ExpectNear(corner.GetTransform().Position(), {450, 325}, "4:3");

    // An orthographic size is half the view's height, so the view becomes 1000 high and, at 4:3,
    // 1333.33 wide. The stretched node's height is right before any frame; the corner node is
    // checked after one, at 666.67 - 50 = 616.67 and 500 - 50 = 450.
    ui.Find("UICamera").GetComponent<engine::Camera>()->orthographicSize = 500;
    EXPECT_FLOAT_EQ(full.GetComponent<RectTransform>()->Height(), 1000);
    ui.Runner().StepFrame();
    support::ExpectNear(corner.GetTransform().Position(), {616.6667f, 450}, "fitted camera");
}

TEST(RectTransform, AMoveThroughTheTransformBecomesItsAnchoredPosition) {
    support::UIWorld ui;
    GameObject& panel = ui.Build(kPanel);
    GameObject& node =
        ui.Build(Node("node", {{"anchorMin", {0, 0}}, {"anchorMax", {0, 0}}}), &panel);
    RectTransform& rect = *node.GetComponent<RectTransform>();
    EXPECT_EQ(node.GetTransform().Position(), Vector3(-200, -100));

    // An anchored position is measured from the anchor, here the panel's lower left at (-200,
    // -100): 30 + 200 = 230 and 40 + 100 = 140, with z passed through.
    node.GetTransform().SetPosition({30, 40, 5});
    EXPECT_EQ(rect.AnchoredPosition(), Vector3(230, 140, 5));
    ui.Runner().StepFrame();
    EXPECT_EQ(node.GetTransform().Position(), Vector3(30, 40, 5)) << "the frame keeps the move";

    rect.SetAnchoredPosition(0, 10);
    EXPECT_EQ(node.GetTransform().Position(), Vector3(-200, -90, 5)) << "z is kept";
}

TEST(RectTransform, ANodeMovedToAnotherParentStaysWhereTheMoveLeftIt) {
    support::UIWorld ui;
    GameObject& panel = ui.Build(kPanel);
    GameObject& other = ui.Build(Node("other", {{"anchoredPosition", {300, 0}}}));
    GameObject& kept = ui.Build(Node("kept", {{"anchoredPosition", {50, 0}}}), &panel);
    GameObject& local = ui.Build(Node("local", {{"anchoredPosition", {50, 0}}}), &panel);

    // Both nodes start at x = 50 in the panel. The first keeps its world position and so lies 50 -
    // 300 = -250 from its new parent; the second keeps its offset and lands at 300 + 50 = 350.
    kept.SetParent(&other, true);
    local.SetParent(&other, false);
    ui.Runner().StepFrame();

    EXPECT_EQ(kept.GetTransform().Position(), Vector3(50, 0)) << "kept its world position";
    EXPECT_EQ(kept.GetComponent<RectTransform>()->AnchoredPosition(), Vector3(-250, 0));
    EXPECT_EQ(local.GetTransform().Position(), Vector3(350, 0)) << "kept its anchored position";
}

TEST(RectTransform, ResizingANodeCarriesItsChildrenAtOnce) {
    support::UIWorld ui;
    GameObject& panel = ui.Build(kPanel);
    GameObject& stretched = ui.Build(
        Node("stretched", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {-40, 0}}},
             json::array({Node("tag", {{"anchorMin", {1, 0}}, {"anchorMax", {1, 0}}})})),
        &panel);
    RectTransform& rect = *stretched.GetComponent<RectTransform>();

    // Setting a width solves for sizeDelta: 500 less the panel's 400 leaves 100. Once the panel is
    // 600 wide the same 100 makes 700, and half of that, 350, is the right edge the tag is
    // anchored to. No frame is stepped in between.
    rect.SetWidth(500);
    EXPECT_EQ(rect.SizeDelta(), Vector3(100, 0)) << "the anchors keep stretching it";
    EXPECT_FLOAT_EQ(rect.Width(), 500);
    panel.GetComponent<RectTransform>()->SetSizeDelta({600, 200});
    EXPECT_FLOAT_EQ(rect.Width(), 700);
    EXPECT_EQ(ui.Find("panel/stretched/tag").GetTransform().Position(), Vector3(350, -100));
}

} // namespace
