/*
 * Lays out children of known sizes in rows, columns and grids and compares where they land.
 * BuildGroup describes a group and its children as JSON and builds it in a UIWorld, and Corners
 * reads back the lower-left corners of the active children. The layout is already done when Build
 * returns, while later changes need a frame step before they show.
 */
#include "engine/HorizontalLayoutGroup.h"

#include "engine/GridLayoutGroup.h"
#include "engine/RectTransform.h"
#include "support/Printers.h"
#include "support/UIWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector3;
using nlohmann::json;

// The default lets a case give just a size for an active child.
struct Child {
    Vector3 size;
    bool active = true;
};

// A 300 x 200 group in the middle of the canvas, so its room runs from (-150, -100) to
// (150, 100) before padding; its children are numbered "0", "1", ... in sibling order.
GameObject& BuildGroup(support::UIWorld& ui, const json& group,
                       const std::vector<Child>& children) {
    // The group's rectangle comes before the layout component under test, which the caller passes
    // in whole.
    json description = {
        {"name", "group"},
        {"components", {{{"type", "RectTransform"}, {"sizeDelta", {300, 200}}}, group}},
        {"children", json::array()},
    };
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vector3 size = children[i].size;
        description["children"].push_back({
            {"name", std::to_string(i)},
            {"active", children[i].active},
            {"components", {{{"type", "RectTransform"}, {"sizeDelta", {size.x, size.y}}}}},
        });
    }
    return ui.Build(description);
}

// Lower-left corners of the active children, in the group's space.
std::vector<Vector3> Corners(GameObject& group) {
    std::vector<Vector3> corners;
    for (std::size_t i = 0; i < group.ChildCount(); ++i) {
        GameObject& child = *group.Child(i);
        // Inactive children are left out, so the result has one corner per active child, and its
        // indexes can differ from the child numbers.
        if (child.ActiveSelf())
            corners.push_back(child.GetComponent<RectTransform>()->Rect().Min());
    }
    return corners;
}

TEST(LayoutGroup, RowsAndColumnsLineUpTheActiveChildrenInsideThePadding) {
    struct Case {
        const char* what;
        json group;
        std::vector<Child> children;
        std::vector<Vector3> corners;
    };
    // Expected corners follow from the room and the sizes. In the first row x starts at -150 + 10
    // = -140 and the top is 100 - 10 = 90, so the lower edges are 90 - 20 = 70 and 90 - 30 = 60;
    // the second child starts at -140 + 50 + 5 = -85. The middle row is 50 + 10 + 50 = 110 wide
    // and starts at -55. The middle grid is 3 * 80 + 2 * 10 = 260 by 2 * 40 + 5 = 85, so it starts
    // at -130 with its top at 42.5, and its lone fourth cell stays in the first column.
    const std::vector<Case> cases = {
        {"row from the upper left",
         {{"type", "HorizontalLayoutGroup"},
          {"paddingLeft", 10},
          {"paddingTop", 10},
          {"spacing", 5}},
         {{{50, 20}}, {{60, 30}}},
         {{-140, 70}, {-85, 60}}},
        {"row in the middle, an inactive child taking no room",
         {{"type", "HorizontalLayoutGroup"}, {"spacing", 10}, {"childAlignment", "MiddleCenter"}},
         {{{50, 20}}, {{80, 80}, false}, {{50, 40}}},
         {{-55, -10}, {5, -20}}},
        {"row to the lower right",
         {{"type", "HorizontalLayoutGroup"},
          {"paddingRight", 20},
          {"paddingBottom", 5},
          {"childAlignment", "LowerRight"}},
         {{{50, 20}}, {{60, 30}}},
         {{20, -95}, {70, -95}}},
        {"column from the upper left",
         {{"type", "VerticalLayoutGroup"}, {"paddingLeft", 10}, {"paddingTop", 10}, {"spacing", 5}},
         {{{50, 20}}, {{60, 30}}},
         {{-140, 70}, {-140, 35}}},
        {"column in the middle",
         {{"type", "VerticalLayoutGroup"}, {"spacing", 10}, {"childAlignment", "MiddleCenter"}},
         {{{50, 20}}, {{30, 30}}},
         {{-25, 10}, {-15, -30}}},
        {"grid of three columns from the upper left, cells sized alike",
         {{"type", "GridLayoutGroup"},
          {"cellSize", {80, 40}},
          {"spacing", {10, 5}},
          {"constraintCount", 3},
          {"paddingLeft", 10},
          {"paddingTop", 10}},
         {{{10, 10}}, {{20, 20}}, {{30, 30}}, {{40, 40}}, {{50, 50}, false}, {{60, 60}}},
         {{-140, 50}, {-50, 50}, {40, 50}, {-140, 5}, {-50, 5}}},
        {"grid in the middle",
         {{"type", "GridLayoutGroup"},
          {"cellSize", {80, 40}},
          {"spacing", {10, 5}},
          {"constraintCount", 3},
          {"childAlignment", "MiddleCenter"}},
         {{{10, 10}}, {{10, 10}}, {{10, 10}}, {{10, 10}}},
         {{-130, 2.5f}, {-40, 2.5f}, {50, 2.5f}, {-130, -42.5f}}},
    };
    for (const Case& c : cases) {
        // A new world per case keeps one group's objects from being found in the next.
        support::UIWorld ui;
        GameObject& group = BuildGroup(ui, c.group, c.children);
        EXPECT_EQ(Corners(group), c.corners) << c.what;
    }
}

TEST(LayoutGroup, AGridGivesEveryChildTheCellSize) {
    support::UIWorld ui;
    // One child is smaller than the cell and the other is wider but lower, so sizes have to both
    // grow and shrink to 80 x 40.
    GameObject& group = BuildGroup(
        ui, {{"type", "GridLayoutGroup"}, {"cellSize", {80, 40}}, {"constraintCount", 2}},
        {{{10, 10}}, {{200, 5}}});
    for (std::size_t i = 0; i < group.ChildCount(); ++i) {
        const engine::Rectangle rect = group.Child(i)->GetComponent<RectTransform>()->Rect();
        EXPECT_EQ(rect.Size(), Vector3(80, 40)) << "child " << i;
    }
}

// The win screen widens the left padding of its reward row while it is shown, and rows get
// children shown after the group was laid out.
TEST(LayoutGroup, PaddingChangedAndChildrenShownLaterTakeEffectAtTheNextFrame) {
    support::UIWorld ui;
    GameObject& group = BuildGroup(ui, {{"type", "HorizontalLayoutGroup"}, {"spacing", 10}},
                                   {{{50, 20}}, {{60, 20}, false}, {{40, 20}}});
    // The hidden middle child takes neither width nor spacing: the third starts at -150 + 50 + 10
    // = -90.
    EXPECT_EQ(Corners(group), (std::vector<Vector3>{{-150, 80}, {-90, 80}}));

    auto& row = *group.GetComponent<engine::HorizontalLayoutGroup>();
    // These are plain field writes, so the group has to notice the new padding by itself during
    // the frame step.
    row.padding.left = 90;
    row.padding.right = 20;
    group.Child(1)->SetActive(true);
    ui.Runner().StepFrame();

    // The row now starts at -150 + 90 = -60, the shown child at -60 + 50 + 10 = 0 and the last at
    // 0 + 60 + 10 = 70. The right padding moves nothing in a row lined up from the left.
    EXPECT_EQ(Corners(group), (std::vector<Vector3>{{-60, 80}, {0, 80}, {70, 80}}));
}

} // namespace
