/*
 * Builds widgets from JSON and checks that their settings reach the components, that a copied
 * dialog has them too, and that a bad setting is refused with a message giving its place. The
 * dialog's JSON and the function that checks it form a pair: the expected values repeat the JSON's
 * literals, and widgets are found by paths of object names, so a changed value or name has to
 * change in both. The refusal test uses small one-component objects instead and compares whole
 * messages.
 */
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/DataError.h"
#include "engine/EventTrigger.h"
#include "engine/GridLayoutGroup.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/Image.h"
#include "engine/ObjectBuilder.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/VerticalLayoutGroup.h"
#include "support/Printers.h"
#include "support/UIWorld.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Vector3;
using nlohmann::json;

// A dialog as a designer would write it, with every kind of widget and a setting of each.
const json kDialog = json::parse(R"({
    "name": "UI_Tips",
    "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "CanvasGroup", "alpha": 0.5, "interactable": false}
    ],
    "children": [
        {"name": "btn_blackMask", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "Image", "color": "#00000080", "material": "UI-Default-Gray"},
            {"type": "Button", "interactable": false}
        ]},
        {"name": "btns", "components": [
            {"type": "RectTransform", "anchoredPosition": [0, 40, -5], "sizeDelta": [500, 300],
             "pivot": [0.5, 0]},
            {"type": "VerticalLayoutGroup", "spacing": 8, "paddingTop": 12,
             "childAlignment": "UpperCenter"}
        ], "children": [
            {"name": "txt_content", "components": [
                {"type": "RectTransform", "sizeDelta": [400, 80]},
                {"type": "Text", "text": "<color=#229944>+20%</color>", "fontSize": 25,
                 "alignment": "MiddleCenter", "richText": true, "raycastTarget": true}
            ]},
            {"name": "hor", "components": [
                {"type": "RectTransform", "sizeDelta": [400, 60]},
                {"type": "HorizontalLayoutGroup", "paddingLeft": 90, "paddingRight": 20}
            ]},
            {"name": "grid", "components": [
                {"type": "RectTransform", "sizeDelta": [400, 100]},
                {"type": "GridLayoutGroup", "cellSize": [60, 60], "spacing": [4, 4],
                 "constraintCount": 5}
            ]},
            {"name": "img_fill", "components": [
                {"type": "RectTransform", "sizeDelta": [300, 20]},
                {"type": "Image", "sprite": "bar", "imageType": "Filled",
                 "fillMethod": "Radial360", "fillOrigin": 2, "fillAmount": 0.25,
                 "fillClockwise": false, "raycastTarget": false},
                {"type": "EventTrigger"}
            ]}
        ]},
        {"name": "Scroll View", "components": [
            {"type": "RectTransform"},
            {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport",
             "horizontal": true, "vertical": false}
        ]}
    ]
})");

// Looks everything up by path from UI_Tips instead of taking the dialog itself, so the same checks
// serve whichever object bears that name at the time of the call.
void ExpectTheDialogsSettings(support::UIWorld& ui) {
    EXPECT_FLOAT_EQ(ui.Get<engine::CanvasGroup>("UI_Tips").alpha, 0.5f);
    EXPECT_FALSE(ui.Get<engine::CanvasGroup>("UI_Tips").interactable);
    EXPECT_FALSE(ui.Get<engine::Button>("UI_Tips/btn_blackMask").interactable);
    const auto& mask = ui.Get<engine::Image>("UI_Tips/btn_blackMask");
    EXPECT_EQ(mask.color, *engine::Color::ParseHex("#00000080"));
    EXPECT_EQ(mask.material, "UI-Default-Gray");

    const auto& btns = ui.Get<engine::RectTransform>("UI_Tips/btns");
    // The position is written with three numbers and the pivot with two, so both lengths of array
    // get read.
    EXPECT_EQ(btns.AnchoredPosition(), Vector3(0, 40, -5));
    EXPECT_EQ(btns.Pivot(), Vector3(0.5f, 0));
    const auto& column = ui.Get<engine::VerticalLayoutGroup>("UI_Tips/btns");
    EXPECT_FLOAT_EQ(column.spacing, 8);
    // The JSON has no nested padding object: the flat key paddingTop lands in padding.top, as
    // paddingLeft does in padding.left further down.
    EXPECT_FLOAT_EQ(column.padding.top, 12);
    EXPECT_EQ(column.childAlignment, engine::Alignment::UpperCenter);

    const auto& text = ui.Get<engine::Text>("UI_Tips/btns/txt_content");
    // The markup stays in the stored text even though richText is on.
    EXPECT_EQ(text.text, "<color=#229944>+20%</color>");
    EXPECT_EQ(text.fontSize, 25);
    EXPECT_EQ(text.alignment, engine::Alignment::MiddleCenter);
    EXPECT_TRUE(text.raycastTarget);
    EXPECT_FLOAT_EQ(ui.Get<engine::HorizontalLayoutGroup>("UI_Tips/btns/hor").padding.left, 90);
    EXPECT_EQ(ui.Get<engine::GridLayoutGroup>("UI_Tips/btns/grid").constraintCount, 5);
    EXPECT_EQ(ui.Get<engine::GridLayoutGroup>("UI_Tips/btns/grid").cellSize, Vector3(60, 60));

    const auto& fill = ui.Get<engine::Image>("UI_Tips/btns/img_fill");
    EXPECT_EQ(fill.type, engine::Image::Type::Filled);
    EXPECT_EQ(fill.fillMethod, engine::Image::FillMethod::Radial360);
    EXPECT_EQ(fill.fillOrigin, 2);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.25f);
    EXPECT_FALSE(fill.fillClockwise);
    EXPECT_FALSE(fill.raycastTarget);
    // The JSON gives this component no settings, so its presence is all there is to check.
    EXPECT_NE(ui.Find("UI_Tips/btns/img_fill").GetComponent<engine::EventTrigger>(), nullptr);

    const auto& scroll = ui.Get<engine::ScrollRect>("UI_Tips/Scroll View");
    // The content stays a path in text form. The JSON gives Scroll View no children, so building
    // must not require that path to lead to an object.
    EXPECT_EQ(scroll.content, "Viewport/Content");
    EXPECT_TRUE(scroll.horizontal);
    EXPECT_FALSE(scroll.vertical);
}

TEST(UITemplate, ADialogWithEveryWidgetBuildsAndCopiesWithItsSettings) {
    support::UIWorld ui;
    GameObject& dialog = ui.Build(kDialog);
    ExpectTheDialogsSettings(ui);

    // The original gives up its name before the second round of checks; otherwise two dialogs
    // would answer to UI_Tips and the lookups could read the original instead of the copy.
    dialog.SetName("original");
    engine::ObjectBuilder::Copy(dialog, &ui.Root()).SetName("UI_Tips");
    ExpectTheDialogsSettings(ui);
}

TEST(UITemplate, AWidgetSettingOutsideItsNamesIsRefusedWithItsPlace) {
    struct Case {
        json component;
        const char* message;
    };
    // The last case shows that a number is no substitute for a name: 4, counted from 0 in the list
    // above it, would be MiddleCenter, yet it is refused for not being a text.
    const Case cases[] = {
        {{{"type", "Image"}, {"imageType", "Sliced"}},
         "data/widget.json: at /components/0/imageType: expected one of Simple, Filled"},
        {{{"type", "Text"}, {"alignment", "Middle"}},
         "data/widget.json: at /components/0/alignment: expected one of UpperLeft, UpperCenter, "
         "UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight"},
        {{{"type", "GridLayoutGroup"}, {"childAlignment", 4}},
         "data/widget.json: at /components/0/childAlignment: expected a text"},
    };
    for (const Case& c : cases) {
        support::UIWorld ui;
        try {
            // The braces around the component make an array of one, hence the /components/0 in
            // each expected place.
            ui.Build({{"name", "widget"}, {"components", {c.component}}});
            // Reached only when the build throws nothing. It records the failure without leaving
            // the test, so the remaining cases still run.
            ADD_FAILURE() << c.message;
        } catch (const engine::DataError& error) {
            // Compares the full text, so adding, renaming or reordering an accepted name changes
            // what is expected here.
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

} // namespace
