/*
 * Builds small widgets from JSON in a support::UIWorld and checks the size, fill, color and place
 * on the canvas that their components end up with. Components are fetched by object name or path,
 * then changed through a setter or through the string-keyed SetAnimatedFloat and SetAnimatedText.
 * The result is read back from the component or transform that should have changed. Worlds are
 * local to a test or a loop pass, so no state carries over.
 */
#include "engine/Graphic.h"

#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "support/ExpectNear.h"
#include "support/Printers.h"
#include "support/UIWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using engine::Image;
using engine::RectTransform;
using engine::Vector3;
using nlohmann::json;

// The first 24 bytes of a PNG: signature, then the IHDR chunk with width 300 and height 40.
const std::string kPngHead("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x2c\0\0\0\x28", 24);

// A 50 x 50 node in the middle of the canvas with these components.
json Widget(const std::string& name, const json& components) {
    // The rectangle goes first and the given components follow in order. The argument must be a
    // JSON array even for a single component, because its elements are appended one by one.
    json all = json::array({support::Rect({0, 0}, {50, 50})});
    all.insert(all.end(), components.begin(), components.end());
    return support::Node(name, all);
}

TEST(Image, ItsNativeSizeIsItsSpritesPixelSize) {
    support::UIWorld ui;
    // The file ends after the header, so 300 x 40 has to be read from there, without any pixel
    // data.
    ui.World().Write("Dynamic/Sprite/skill3.png", kPngHead);
    ui.Build(Widget("img_skillIcon", {{{"type", "Image"}, {"sprite", "skill3"}}}));
    Image& image = ui.Get<Image>("img_skillIcon");

    image.SetNativeSize();
    EXPECT_EQ(ui.Get<RectTransform>("img_skillIcon").SizeDelta(), Vector3(300, 40));

    // No file was written for skill9, so the size found for skill3 must survive both calls.
    image.SetSprite("skill9");
    image.SetNativeSize();
    EXPECT_EQ(ui.Get<RectTransform>("img_skillIcon").SizeDelta(), Vector3(300, 40))
        << "a sprite that is not there changes nothing";
}

TEST(Image, ItsFillAmountStaysBetweenZeroAndOne) {
    struct Case {
        float asked;
        float kept;
    };
    // Values inside the range and on its ends pass unchanged; -0.5 is raised to 0 and 1.5 is cut
    // to 1.
    const Case cases[] = {{0.4f, 0.4f}, {-0.5f, 0}, {1.5f, 1}, {0, 0}, {1, 1}};
    for (const Case& c : cases) {
        support::UIWorld ui;
        ui.Build(Widget("img_stageBar", {{{"type", "Image"}, {"imageType", "Filled"}}}));
        // A second widget takes the amount from its description, so loading is held to the same
        // range as the setter and the animation.
        ui.Build(Widget("templated", {{{"type", "Image"}, {"fillAmount", c.asked}}}));
        Image& image = ui.Get<Image>("img_stageBar");

        image.SetFillAmount(c.asked);
        EXPECT_FLOAT_EQ(image.FillAmount(), c.kept) << "set to " << c.asked;
        // 0.5 is no case's expected value, so the check after the animation can't pass on what
        // SetFillAmount left behind.
        image.SetFillAmount(0.5f);
        ASSERT_TRUE(image.SetAnimatedFloat("fillAmount", c.asked));
        EXPECT_FLOAT_EQ(image.FillAmount(), c.kept) << "animated to " << c.asked;
        EXPECT_FLOAT_EQ(ui.Get<Image>("templated").FillAmount(), c.kept) << "read as " << c.asked;
    }
}

// Clips key on these names; each must reach the setting a player sees change.
TEST(Graphic, AnimatedPropertiesReachTheSettingsTheyName) {
    support::UIWorld ui;
    ui.Build(Widget("widget", {{{"type", "Image"}}, {{"type", "CanvasGroup"}}}));
    ui.Build(Widget("label", {{{"type", "Text"}}}));
    engine::GameObject& widget = ui.Find("widget");
    auto& image = *widget.GetComponent<Image>();
    auto& rect = *widget.GetComponent<RectTransform>();
    auto& group = *widget.GetComponent<engine::CanvasGroup>();
    auto& text = ui.Get<engine::Text>("label");

    struct Case {
        engine::Component* component;
        const char* property;
        float value;
        std::function<float()> seen;
    };
    // Each reader looks at the setting itself, not at AnimatedFloat, so a name wired to the wrong
    // field shows up. The position is read from the transform: the widget sits in the middle of
    // the canvas, where x = 12 gives a local x of 12.
    const Case cases[] = {
        {&image, "color.r", 0.2f, [&] { return image.color.r; }},
        {&image, "color.a", 0.3f, [&] { return image.color.a; }},
        {&image, "fillAmount", 0.6f, [&] { return image.FillAmount(); }},
        {&text, "color.a", 0.4f, [&] { return text.color.a; }},
        {&group, "alpha", 0.5f, [&] { return group.alpha; }},
        {&rect, "anchoredPosition.x", 12, [&] { return widget.GetTransform().LocalPosition().x; }},
        {&rect, "anchoredPosition.y", -7, [&] { return widget.GetTransform().LocalPosition().y; }},
        {&rect, "sizeDelta.x", 80, [&] { return rect.Width(); }},
        {&rect, "sizeDelta.y", 30, [&] { return rect.Height(); }},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.component->SetAnimatedFloat(c.property, c.value)) << c.property;
        EXPECT_FLOAT_EQ(c.seen(), c.value) << c.property;
        // AnimatedFloat returns an optional, and an empty one equals no number, so this also fails
        // when the name can be set but not read.
        EXPECT_EQ(c.component->AnimatedFloat(c.property), c.value) << c.property;
    }
    // Names must match exactly: an unknown axis or channel is refused, and "Alpha" with a capital
    // finds nothing.
    EXPECT_FALSE(rect.SetAnimatedFloat("anchoredPosition.z", 1));
    EXPECT_FALSE(image.SetAnimatedFloat("color.q", 1));
    EXPECT_FALSE(group.AnimatedFloat("Alpha").has_value());

    ASSERT_TRUE(image.SetAnimatedText("sprite", "skill4"));
    EXPECT_EQ(image.SpriteName(), "skill4");
    ASSERT_TRUE(text.SetAnimatedText("text", "×2"));
    EXPECT_EQ(text.text, "×2");
}

TEST(Graphic, CanvasGroupsAboveFadeItAndItIsDrawnOverItsRectangle) {
    support::UIWorld ui;
    ui.Build(json::parse(R"({
        "name": "UIItem_Tips",
        "components": [{"type": "RectTransform", "anchoredPosition": [100, 50]},
                       {"type": "CanvasGroup", "alpha": 0.5}],
        "children": [{
            "name": "body",
            "components": [{"type": "CanvasGroup", "alpha": 0.5}],
            "children": [{
                "name": "txt_tips",
                "components": [{"type": "RectTransform", "sizeDelta": [40, 20]},
                               {"type": "Text", "color": [1, 0, 0, 0.8]}]
            }]
        }]
    })"));
    const auto& text = ui.Get<engine::Text>("UIItem_Tips/body/txt_tips");

    // The alphas of both groups multiply, 0.5 * 0.5 = 0.25, and then scale the text's own alpha:
    // 0.8 * 0.25 = 0.2. Red, green and blue stay as they are.
    EXPECT_FLOAT_EQ(text.GroupAlpha(), 0.25f);
    EXPECT_EQ(text.DrawnColor(), (engine::Color{1, 0, 0, 0.2f}));
    const auto corners = text.WorldCorners();
    // The text is centered on (100, 50), which it gets from the root through body. Half of 40 x 20
    // to each side gives (80, 40) and (120, 60).
    support::ExpectNear(corners[0], {80, 40}, "lower left");
    support::ExpectNear(corners[2], {120, 60}, "upper right");
}

} // namespace
