#include "engine/sdl/SdlRenderDevice.h"

#include "engine/ObjectBuilder.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/TrailRenderer.h"
#include "engine/Transform.h"
#include "support/LogCapture.h"
#include "gamesupport/OffscreenScreen.h"
#include "support/UIWorld.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace {

using engine::Capture;
using nlohmann::json;
using support::Node;

// A white square 50 pixels wide: half a world unit, 50 interface units.
constexpr const char* kSquare = R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="50">)"
                                R"(<rect width="50" height="50" fill="#FFFFFF"/></svg>)";

struct Rgb {
    int r, g, b;
};

// Within a step of rounding, as blending and filtering leave it.
void ExpectPixel(const Capture& capture, int x, int y, Rgb expected, const std::string& what) {
    const Capture::Pixel pixel = capture.At(x, y);
    EXPECT_NEAR(pixel.r, expected.r, 3) << what << " at " << x << "," << y;
    EXPECT_NEAR(pixel.g, expected.g, 3) << what << " at " << x << "," << y;
    EXPECT_NEAR(pixel.b, expected.b, 3) << what << " at " << x << "," << y;
}

// The battle camera of the game at the design size, 100 pixels a unit with the world's origin
// in the middle of the 1334 x 750 window, under the design-size interface of UIWorld.
class SdlRenderDeviceTest : public testing::Test {
protected:
    SdlRenderDeviceTest() {
        ui.World().Write("Dynamic/Sprite/square.svg", kSquare);
        Create(
            Node("Main Camera", {{{"type", "Camera"}, {"main", true}, {"orthographicSize", 3.75}}}))
            .GetTransform()
            .SetLocalPosition({0, 0, -10});
    }

    engine::GameObject& Create(const json& description) {
        return engine::ObjectBuilder(ui.World().GetScene(), "scene.json").Build(description);
    }

    void Sprite(const std::string& name, engine::Vector3 at, json fields) {
        fields["type"] = "SpriteRenderer";
        if (!fields.contains("sprite")) fields["sprite"] = "square";
        Create(Node(name, {fields})).GetTransform().SetLocalPosition(at);
    }

    Capture Draw() { return screen.Draw(ui.World().GetScene()); }

    support::UIWorld ui;
    support::OffscreenScreen screen;
};

TEST_F(SdlRenderDeviceTest, TheFrameFillsTheWindowAtTheDesignSize) {
    const Capture capture = Draw();
    EXPECT_EQ(capture.Width(), 1334);
    EXPECT_EQ(capture.Height(), 750);
    ExpectPixel(capture, 667, 375, {0, 0, 0}, "an empty frame is black");
}

// Each sprite lands where the camera puts its world position, in its tint and alpha, at its
// size, turned with its object.
TEST_F(SdlRenderDeviceTest, SpritesAppearWhereTheCameraShowsThemTintedSizedAndTurned) {
    Sprite("green", {2, 1}, {{"color", "#00FF00"}});
    Sprite("faint", {-3, -1}, {{"color", "#FF000080"}});
    Sprite("bar", {0, 2}, {{"color", "#0000FF"}, {"size", {2, 0.2}}});
    engine::Transform& turned = Create(Node("turned", {{{"type", "SpriteRenderer"},
                                                        {"sprite", "square"},
                                                        {"size", {2, 0.2}},
                                                        {"color", "#FFFF00"}}}))
                                    .GetTransform();
    turned.SetLocalPosition({0, -2});
    turned.SetLocalEulerZ(90);
    const Capture capture = Draw();

    struct Case {
        int x, y;
        Rgb expected;
        const char* what;
    };
    const Case cases[] = {
        {867, 275, {0, 255, 0}, "world (2, 1) is 200 right and 100 up of the middle"},
        {867 + 20, 275 - 20, {0, 255, 0}, "a quarter unit square reaches 25 pixels out"},
        {867 + 30, 275, {0, 0, 0}, "and no further"},
        {367, 475, {128, 0, 0}, "half alpha over black"},
        {667 + 90, 175, {0, 0, 255}, "a sized sprite is 2 units wide"},
        {667, 175 - 15, {0, 0, 0}, "and 0.2 high"},
        {667, 575 - 90, {255, 255, 0}, "turned a quarter, the bar stands upright"},
        {667 + 90, 575, {0, 0, 0}, "and no longer lies across"},
    };
    for (const Case& c : cases) ExpectPixel(capture, c.x, c.y, c.expected, c.what);
}

// A backdrop as large as the window, as the battlefield's ground is; and the same mirrored, as
// an enemy turned to face the other way is.
TEST_F(SdlRenderDeviceTest, AWindowSizedSpriteCoversTheWholeWindow) {
    ui.World().Write("Dynamic/Sprite/ground.svg",
                     R"(<svg xmlns="http://www.w3.org/2000/svg" width="1334" height="750">)"
                     R"(<rect width="667" height="750" fill="#00FF00"/>)"
                     R"(<rect x="667" width="667" height="750" fill="#0000FF"/></svg>)");
    struct Case {
        float scaleX;
        Rgb left, right;
    };
    const Case cases[] = {{1, {0, 255, 0}, {0, 0, 255}}, {-1, {0, 0, 255}, {0, 255, 0}}};
    for (const Case& c : cases) {
        engine::GameObject& ground =
            Create(Node("ground", {{{"type", "SpriteRenderer"}, {"sprite", "ground"}}}));
        ground.GetTransform().SetLocalScale({c.scaleX, 1, 1});
        const Capture capture = Draw();
        const std::string what = "x scale " + std::to_string(c.scaleX);
        for (const int y : {0, 375, 749}) {
            ExpectPixel(capture, 0, y, c.left, what);
            ExpectPixel(capture, 600, y, c.left, what);
            ExpectPixel(capture, 733, y, c.right, what);
            ExpectPixel(capture, 1333, y, c.right, what);
        }
        ground.SetActive(false);
    }
}

// A PNG is drawn at any size from its own pixels, stretched.
TEST_F(SdlRenderDeviceTest, APngSpriteIsStretchedToItsSize) {
    std::vector<std::uint8_t> blue;
    for (int pixel = 0; pixel < 4 * 4; ++pixel) blue.insert(blue.end(), {0, 0, 255, 255});
    Capture(4, 4, std::move(blue)).SavePng(ui.World().Root() / "Dynamic/Sprite/tile.png");
    Sprite("tile", {-2, 0}, {{"sprite", "tile"}, {"size", {1, 1}}});
    const Capture capture = Draw();
    ExpectPixel(capture, 467 - 45, 375 + 45, {0, 0, 255}, "inside the unit square");
    ExpectPixel(capture, 467 + 55, 375, {0, 0, 0}, "outside it");
}

TEST_F(SdlRenderDeviceTest, ATiledSpriteRepeatsItsImageInsteadOfStretching) {
    ui.World().Write("Dynamic/Sprite/half.svg",
                     R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="50">)"
                     R"(<rect width="25" height="50" fill="#FFFFFF"/></svg>)");
    Sprite("wall", {0, 0}, {{"sprite", "half"}, {"size", {2, 0.5}}, {"tiled", true}});
    const Capture capture = Draw();
    // Half-unit tiles from x = -1: white on the left quarter of each, black on the right.
    for (int tile = 0; tile < 4; ++tile) {
        const int left = 567 + tile * 50;
        ExpectPixel(capture, left + 12, 375, {255, 255, 255},
                    "left of tile " + std::to_string(tile));
        ExpectPixel(capture, left + 37, 375, {0, 0, 0}, "right of tile " + std::to_string(tile));
    }
}

// Tiles of a turned beam meet at fractions of a pixel, and still no line of the backdrop shows
// between them.
TEST_F(SdlRenderDeviceTest, TurnedTilesMeetWithoutASeam) {
    constexpr float kDegrees = 12;
    Sprite("beam", {0.013f, 0.007f}, {{"size", {3.37f, 0.5f}}, {"tiled", true}});
    ui.World().GetScene().Find("beam")->GetTransform().SetLocalEulerZ(kDegrees);
    const Capture capture = Draw();
    const float slope = std::tan(kDegrees * std::numbers::pi_v<float> / 180);
    for (int x = 667 - 150; x <= 667 + 150; ++x) {
        const int y = static_cast<int>(375 - slope * static_cast<float>(x - 667));
        ExpectPixel(capture, x, y, {255, 255, 255}, "along the beam");
    }
}

// A trail is a band of its width along where its object went.
TEST_F(SdlRenderDeviceTest, ATrailIsABandAlongItsPoints) {
    engine::GameObject& arrow = Create(
        Node("arrow",
             {{{"type", "TrailRenderer"}, {"width", 0.2}, {"time", 10}, {"color", "#00FFFF"}}}));
    for (const engine::Vector3 at :
         {engine::Vector3(-2, 0), engine::Vector3(0, 0), engine::Vector3(0, 2)}) {
        arrow.GetTransform().SetLocalPosition(at);
        engine::TrailRenderer::RecordAll(ui.World().GetScene());
    }
    const Capture capture = Draw();
    ExpectPixel(capture, 567, 375, {0, 255, 255}, "along the first leg");
    ExpectPixel(capture, 567, 375 - 15, {0, 0, 0}, "beside it, past half the width");
    ExpectPixel(capture, 667, 275, {0, 255, 255}, "along the turn upwards");
    ExpectPixel(capture, 767, 375, {0, 0, 0}, "where the object never went");
}

// A filled image shows only its fill; an image without a sprite is a plain quad of its colour.
TEST_F(SdlRenderDeviceTest, AFilledImageShowsOnlyItsFill) {
    struct Case {
        json fill;
        int inX, inY, outX, outY;
    };
    // The image is 200 x 100 units around canvas point (0, -200): pixels 567-767 by 525-625.
    const Case cases[] = {
        {{{"fillMethod", "Horizontal"}, {"fillAmount", 0.5}}, 580, 575, 750, 575},
        {{{"fillMethod", "Horizontal"}, {"fillOrigin", 1}, {"fillAmount", 0.25}},
         750,
         575,
         700,
         575},
        {{{"fillMethod", "Vertical"}, {"fillAmount", 0.5}}, 667, 615, 667, 535},
        // A quarter turn clockwise from the bottom sweeps the bottom left.
        {{{"fillMethod", "Radial360"}, {"fillAmount", 0.25}}, 580, 615, 750, 615},
    };
    for (const Case& c : cases) {
        json image = c.fill;
        image.update({{"type", "Image"}, {"color", "#FF00FF"}, {"imageType", "Filled"}});
        engine::GameObject& built =
            ui.Build(Node("bar", {support::Rect({0, -200}, {200, 100}), image}));
        const Capture capture = Draw();
        ExpectPixel(capture, c.inX, c.inY, {255, 0, 255}, c.fill.dump());
        ExpectPixel(capture, c.outX, c.outY, {0, 0, 0}, c.fill.dump());
        built.SetActive(false);
    }
}

// The renderer has no shaders; a material that says so greys the image and its colour instead.
TEST_F(SdlRenderDeviceTest, AGreyMaterialDrawsInShadesOfGrey) {
    ui.World().Write("Dynamic/Material/UI-Default-Gray.json", R"({"grayscale": true})");
    ui.World().Write("Dynamic/Material/Glow.json", R"({"additive": true})");
    ui.World().Write("Dynamic/Sprite/red.svg",
                     R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="50">)"
                     R"(<rect width="50" height="50" fill="#FF0000"/></svg>)");
    ui.Build(Node("grey icon",
                  {support::Rect({-300, 0}, {100, 100}),
                   {{"type", "Image"}, {"sprite", "red"}, {"material", "UI-Default-Gray"}}}));
    ui.Build(Node("grey tint",
                  {support::Rect({0, 0}, {100, 100}),
                   {{"type", "Image"}, {"color", "#00FF00"}, {"material", "UI-Default-Gray"}}}));
    ui.Build(Node("red icon", {support::Rect({300, 0}, {100, 100}),
                               {{"type", "Image"}, {"sprite", "red"}, {"material", "Glow"}}}));
    const Capture capture = Draw();
    ExpectPixel(capture, 367, 375, {76, 76, 76}, "red by its brightness");
    ExpectPixel(capture, 667, 375, {150, 150, 150}, "green by its brightness");
    ExpectPixel(capture, 967, 375, {255, 0, 0}, "a material without grey draws as it is");
}

TEST_F(SdlRenderDeviceTest, TextIsDrawnInItsRichTextColours) {
    ui.Build(Node("label", {support::Rect({0, 200}, {600, 100}),
                            {{"type", "Text"},
                             {"text", "城墙 <color=#FF0000>Wall</color>"},
                             {"fontSize", 60},
                             {"alignment", "MiddleCenter"}}}));
    const Capture capture = Draw();
    int white = 0;
    int red = 0;
    for (int y = 125; y < 225; ++y) {
        for (int x = 367; x < 967; ++x) {
            const Capture::Pixel pixel = capture.At(x, y);
            if (pixel.r > 200 && pixel.g > 200 && pixel.b > 200) ++white;
            if (pixel.r > 200 && pixel.g < 50 && pixel.b < 50) ++red;
        }
    }
    EXPECT_GT(white, 200) << "the Chinese in the text's own white";
    EXPECT_GT(red, 200) << "the tagged word in red";
    ExpectPixel(capture, 667, 375, {0, 0, 0}, "outside the text's rectangle");
}

// A text is laid out once for the frames that draw it unchanged; one that changes between
// frames, in its words or its colour, is drawn as it now reads, and the same as afresh.
TEST_F(SdlRenderDeviceTest, ATextChangedBetweenFramesIsDrawnAsItNowReads) {
    engine::GameObject& label = ui.Build(Node(
        "label",
        {support::Rect({0, 200}, {600, 100}),
         {{"type", "Text"}, {"text", "Wall"}, {"fontSize", 60}, {"alignment", "MiddleLeft"}}}));
    engine::Text& text = *label.GetComponent<engine::Text>();
    // Inked pixels of the text's rectangle, pixels 367-967 by 125-225, by their colour.
    const auto inked = [&] {
        const Capture capture = Draw();
        int white = 0;
        int red = 0;
        int right = 0;
        for (int y = 125; y < 225; ++y) {
            for (int x = 367; x < 967; ++x) {
                const Capture::Pixel pixel = capture.At(x, y);
                const bool ink = pixel.r > 200;
                white += ink && pixel.g > 200 ? 1 : 0;
                red += ink && pixel.g < 50 ? 1 : 0;
                right += ink && x > 667 ? 1 : 0;
            }
        }
        return std::array<int, 3>{white, red, right};
    };
    const std::array<int, 3> wall = inked();
    EXPECT_GT(wall[0], 200);
    EXPECT_EQ(wall[2], 0) << "a short word keeps to the left half";
    EXPECT_EQ(inked(), wall) << "drawn again unchanged";

    text.text = "Wall Wall Wall Wall Wall";
    const std::array<int, 3> longer = inked();
    EXPECT_GT(longer[2], 200) << "longer words reach the right half";
    EXPECT_EQ(inked(), longer) << "longer words drawn again";

    text.color = engine::Color{1, 0, 0, 1};
    const std::array<int, 3> red = inked();
    EXPECT_EQ(red[0], 0);
    EXPECT_GT(red[1], 200);
}

// Lines wider than the rectangle go on to the next: at spaces in English, anywhere in Chinese,
// and inside a word only when it alone is too wide.
TEST_F(SdlRenderDeviceTest, TextTooWideForItsRectangleGoesOnToTheNextLine) {
    const char* texts[] = {
        "Hold the wall against ten kinds of enemies",
        "守住城墙，敌人从右边的五条路上走来",
        "Supercalifragilisticexpialidocious",
    };
    // 300 x 200 units around the canvas's middle: pixels 517-817 by 275-475.
    const auto inked = [](const Capture& capture, int left, int right, int top, int bottom) {
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) count += capture.At(x, y).g > 100 ? 1 : 0;
        }
        return count;
    };
    for (const char* words : texts) {
        engine::GameObject& label =
            ui.Build(Node("label", {support::Rect({0, 0}, {300, 200}),
                                    {{"type", "Text"}, {"text", words}, {"fontSize", 40}}}));
        const Capture capture = Draw();
        EXPECT_GT(inked(capture, 517, 817, 275, 320), 100) << words << ": the first line";
        EXPECT_GT(inked(capture, 517, 817, 330, 475), 100) << words << ": the lines after it";
        EXPECT_EQ(inked(capture, 819, 1334, 275, 475), 0) << words << ": past the right edge";
        label.SetActive(false);
    }
}

// A sprite growing in an animation is drawn at size after size, past the few it is rasterised
// at exactly: at every one it fills its square and no more.
TEST_F(SdlRenderDeviceTest, ASpriteDrawnAtManySizesFillsEachOfThem) {
    Sprite("growing", {0, 0}, {});
    engine::SpriteRenderer& growing =
        *ui.World().GetScene().Find("growing")->GetComponent<engine::SpriteRenderer>();
    for (int step = 1; step <= 12; ++step) {
        const float units = 0.25f * static_cast<float>(step);
        growing.size = {units, units};
        const Capture capture = Draw();
        const int half = static_cast<int>(50 * units);
        const std::string what = "drawn " + std::to_string(units) + " units wide";
        ExpectPixel(capture, 667 + half - 3, 375 - half + 3, {255, 255, 255}, what);
        ExpectPixel(capture, 667 - half + 3, 375 + half - 3, {255, 255, 255}, what);
        ExpectPixel(capture, 667 + half + 3, 375, {0, 0, 0}, what);
    }
}

// What leaves no mark is not even rasterised: a sprite off the screen, a fully transparent one,
// one under an opaque interface quad over the whole screen (a loading screen's backdrop). Each
// case's sprite has a file of its own that does not load, so a try at rasterising it is reported.
TEST_F(SdlRenderDeviceTest, ASpriteThatShowsNothingIsNotRasterised) {
    struct Case {
        const char* what;
        engine::Vector3 at;
        const char* color;
        const char* cover;
        bool rasterised;
    };
    const Case cases[] = {
        {"in the middle", {0, 0}, "#FFFFFF", nullptr, true},
        {"right of the screen", {7.5f, 0}, "#FFFFFF", nullptr, false},
        {"below the screen", {0, -4.5f}, "#FFFFFF", nullptr, false},
        {"fully transparent", {0, 0}, "#FFFFFF00", nullptr, false},
        {"under an opaque backdrop", {0, 0}, "#FFFFFF", "#000000", false},
        {"under a veil it shows through", {0, 0}, "#FFFFFF", "#00000080", true},
    };
    const auto nameOf = [](std::size_t index) { return "broken" + std::to_string(index); };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        ui.World().Write("Dynamic/Sprite/" + nameOf(i) + ".png", "not an image");
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        support::LogCapture log;
        Sprite(nameOf(i), c.at, {{"sprite", nameOf(i)}, {"color", c.color}});
        engine::GameObject* cover = nullptr;
        if (c.cover) {
            cover = &ui.Build(Node("cover", {support::Rect({0, 0}, {1334, 750}),
                                             {{"type", "Image"}, {"color", c.cover}}}));
        }
        Draw();
        EXPECT_EQ(log.Count(engine::LogType::Warning), c.rasterised ? 1 : 0) << c.what;
        ui.World().GetScene().Find(nameOf(i))->SetActive(false);
        if (cover) cover->SetActive(false);
    }
}

TEST_F(SdlRenderDeviceTest, ASpriteWithoutAnImageDrawsNothingAndIsReportedOnce) {
    support::LogCapture log;
    Sprite("ghost", {0, 0}, {{"sprite", "nowhere"}});
    Draw();
    const Capture capture = Draw();
    ExpectPixel(capture, 667, 375, {0, 0, 0}, "nothing where the sprite would be");
    ASSERT_EQ(log.Count(engine::LogType::Warning), 1);
    EXPECT_NE(log.Messages(engine::LogType::Warning)[0].find("nowhere"), std::string::npos);
}

} // namespace
