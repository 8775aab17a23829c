#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ObjectBuilder.h"
#include "engine/Transform.h"
#include "engine/sdl/SdlInput.h"
#include "gamesupport/OffscreenScreen.h"
#include "support/TempFolder.h"
#include "support/TestProgram.h"
#include "support/UIWorld.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

namespace {

using engine::Capture;
using engine::Letterbox;
using support::Node;

// Windows of other shapes than the design's, each with where the design area must land in it.
struct Shape {
    int width, height;
    Letterbox::Area area;
};
const Shape kShapes[] = {
    {800, 600, {0, 75, 800, 450}},    // squarer: bars above and below
    {600, 800, {0, 231, 600, 338}},   // standing up
    {2000, 750, {333, 0, 1334, 750}}, // wider: bars left and right
};

std::string Name(const Shape& shape) {
    return std::to_string(shape.width) + "x" + std::to_string(shape.height);
}

SDL_Color BarColour() {
    const auto channel = [](float value) { return static_cast<Uint8>(std::lround(value * 255)); };
    const engine::Color bar = engine::SdlRenderDevice::kBarColor;
    return {channel(bar.r), channel(bar.g), channel(bar.b), 255};
}

bool Same(Capture::Pixel pixel, SDL_Color colour) {
    return pixel.r == colour.r && pixel.g == colour.g && pixel.b == colour.b;
}

// The desktop front end on SDL's screen in memory, with the battle camera of the game (7.5
// units high) and a folder of square sprites in four colours.
class SdlWindowTest : public testing::Test {
protected:
    SdlWindowTest() {
        for (const char* colour : {"FFFFFF", "FF0000", "00FF00", "0000FF", "808080"}) {
            std::filesystem::create_directories(folder.Path() / "Dynamic/Sprite");
            std::ofstream(folder.Path() / "Dynamic/Sprite" / (std::string(colour) + ".svg"))
                << R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="50">)"
                << R"(<rect width="50" height="50" fill="#)" << colour << R"("/></svg>)";
        }
        Build(
            Node("Main Camera", {{{"type", "Camera"}, {"main", true}, {"orthographicSize", 3.75}}}),
            {0, 0, -10});
    }

    engine::GameObject& Build(const nlohmann::json& description, engine::Vector3 at) {
        engine::GameObject& built =
            engine::ObjectBuilder(engine.GetScene(), "test.json").Build(description);
        built.GetTransform().SetLocalPosition(at);
        return built;
    }

    engine::GameObject& Square(const char* colour, engine::Vector3 at, engine::Vector3 size) {
        return Build(
            Node(colour,
                 {{{"type", "SpriteRenderer"}, {"sprite", colour}, {"size", {size.x, size.y}}}}),
            at);
    }

    // As a player dragging the window's edge: SDL tells the game the new size.
    void Resize(int width, int height) {
        SDL_SetWindowSize(screen.Window().Handle(), width, height);
        input.Poll(engine);
    }

    // An event waiting to be taken, so that a wait for one returns at once.
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }

    void Deliver(SDL_Event event) {
        Push(event);
        input.Poll(engine);
        engine.GetInput().BeginFrame();
    }

    static SDL_Event Window(SDL_WindowEventID what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        return event;
    }

    static SDL_Event Mouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        event.motion.x = x;
        event.motion.y = y;
        return event;
    }

    Capture Draw() { return screen.Draw(engine.GetScene()); }

    static engine::Engine::Setup InFolder(const support::TempFolder& data) {
        engine::Engine::Setup setup;
        setup.dataFolder = data.Path();
        setup.product = support::TestProgram();
        setup.assets = support::TestAssets();
        return setup;
    }

    support::TempFolder folder;
    support::OffscreenScreen screen;
    engine::Engine engine{InFolder(folder)};
    engine::SdlInput input{screen.Window()};
};

// A square in each corner of the field and a backdrop far wider than it, as enemies walking in
// from beyond the right edge are: each square shows whole, and the bars stay bare.
TEST_F(SdlWindowTest, TheWholeFieldShowsInAnyWindowAndNothingInTheBars) {
    Square("808080", {0, 0}, {40, 20});
    const struct {
        const char* colour;
        engine::Vector3 at;
    } corners[] = {{"FF0000", {-6.42f, 3.5f}},
                   {"00FF00", {6.42f, 3.5f}},
                   {"0000FF", {-6.42f, -3.5f}},
                   {"FFFFFF", {6.42f, -3.5f}}};
    for (const auto& corner : corners) Square(corner.colour, corner.at, {0.5f, 0.5f});
    const SDL_Color bar = BarColour();

    for (const Shape& shape : kShapes) {
        Resize(shape.width, shape.height);
        const Capture capture = Draw();
        ASSERT_EQ(capture.Width(), shape.width);
        const Letterbox::Area& area = shape.area;
        int inBars = 0;
        int drawnInBars = 0;
        int squares[4] = {};
        for (int y = 0; y < capture.Height(); ++y) {
            for (int x = 0; x < capture.Width(); ++x) {
                const Capture::Pixel pixel = capture.At(x, y);
                if (!area.Contains(x, y)) {
                    ++inBars;
                    drawnInBars += Same(pixel, bar) ? 0 : 1;
                }
                squares[0] += Same(pixel, {255, 0, 0, 255}) ? 1 : 0;
                squares[1] += Same(pixel, {0, 255, 0, 255}) ? 1 : 0;
                squares[2] += Same(pixel, {0, 0, 255, 255}) ? 1 : 0;
                squares[3] += Same(pixel, {255, 255, 255, 255}) ? 1 : 0;
            }
        }
        EXPECT_GT(inBars, 0) << Name(shape);
        EXPECT_EQ(drawnInBars, 0) << Name(shape) << ": pixels of the bars drawn over";
        // Half a unit of a field 7.5 units high, less the edges blending with the backdrop.
        const float side = 0.5f * static_cast<float>(area.height) / 7.5f;
        for (int corner = 0; corner < 4; ++corner) {
            EXPECT_GT(squares[corner], (side - 2) * (side - 2))
                << Name(shape) << ": the square at " << corners[corner].colour;
        }
    }
}

// The point the game hears under the pointer is the point drawn there: the middle of a square
// drawn at (2, 1) is (2, 1) to the battle camera, in every shape of window.
TEST_F(SdlWindowTest, ThePointerLandsOnThePointDrawnUnderIt) {
    const engine::Vector3 target{2, 1, 0};
    Square("FFFFFF", target, {0.5f, 0.5f});
    for (const Shape& shape : kShapes) {
        Resize(shape.width, shape.height);
        const Capture capture = Draw();
        long long sumX = 0;
        long long sumY = 0;
        int count = 0;
        for (int y = 0; y < capture.Height(); ++y) {
            for (int x = 0; x < capture.Width(); ++x) {
                if (!Same(capture.At(x, y), {255, 255, 255, 255})) continue;
                sumX += x;
                sumY += y;
                ++count;
            }
        }
        ASSERT_GT(count, 0) << Name(shape);
        Deliver(Mouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(sumX / count),
                      static_cast<int>(sumY / count)));
        ASSERT_TRUE(engine.GetInput().PointerHeld()) << Name(shape);
        const engine::Vector3 heard =
            engine::Camera::Main()->ScreenToWorldPoint(engine.GetInput().PointerPosition());
        // Within a couple of pixels, as the renderer rounds a sprite's edges to whole ones; a
        // fit that differs between drawing and pointer is off by the bars' width or more.
        const float nearEnough = 2.5f * 7.5f / static_cast<float>(shape.area.height);
        EXPECT_NEAR(heard.x, target.x, nearEnough) << Name(shape);
        EXPECT_NEAR(heard.y, target.y, nearEnough) << Name(shape);
        Deliver(Mouse(SDL_MOUSEBUTTONUP, 0, 0));
    }
}

// A press in a bar touches nothing; a finger dragged into one is off the field.
TEST_F(SdlWindowTest, TheBarsAreNoPartOfTheField) {
    for (const Shape& shape : kShapes) {
        Resize(shape.width, shape.height);
        const Letterbox::Area& area = shape.area;
        const int barX = area.x > 0 ? area.x / 2 : area.width / 2;
        const int barY = area.y > 0 ? area.y / 2 : area.height / 2;
        Deliver(Mouse(SDL_MOUSEBUTTONDOWN, barX, barY));
        EXPECT_FALSE(engine.GetInput().PointerHeld()) << Name(shape) << ": pressed in a bar";
        Deliver(Mouse(SDL_MOUSEBUTTONUP, barX, barY));

        Deliver(Mouse(SDL_MOUSEBUTTONDOWN, area.x + area.width / 2, area.y + area.height / 2));
        Deliver(Mouse(SDL_MOUSEMOTION, barX, barY));
        const engine::Vector3 off = engine.GetInput().PointerPosition();
        const bool onField = off.x >= 0 && off.x < static_cast<float>(area.width) && off.y >= 0 &&
                             off.y < static_cast<float>(area.height);
        EXPECT_FALSE(onField) << Name(shape) << ": dragged into a bar, at " << off.x << ","
                              << off.y;
        Deliver(Mouse(SDL_MOUSEBUTTONUP, barX, barY));
    }
}

// Paused, no frames are stepped, yet the window must still be drawn when the system asks: the
// last picture under a dark veil with a pause mark, drawn afresh each time, neither black nor
// left to whatever covered the window.
TEST_F(SdlWindowTest, APausedWindowIsDrawnAgainUnderAVeilWhenAsked) {
    Square("808080", {0, 0}, {40, 20});
    engine::GameObject& marker = Square("FF0000", {-4, 2}, {1, 1});
    const Capture playing = Draw();
    engine::SdlRenderDevice& device = screen.Device();

    Deliver(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    ASSERT_TRUE(engine.GetApplication().IsPaused());
    device.CaptureNextFrame();
    Push(Window(SDL_WINDOWEVENT_EXPOSED));
    input.WaitWhilePaused(engine, device);
    ASSERT_TRUE(device.LastCapture()) << "pausing draws the veil at once";
    const Capture paused = *device.LastCapture();

    // Whatever changed since, the next expose draws the scene as it is now.
    marker.SetActive(false);
    device.CaptureNextFrame();
    Push(Window(SDL_WINDOWEVENT_MOVED));
    input.WaitWhilePaused(engine, device);
    const Capture exposed = *device.LastCapture();

    const struct {
        const char* what;
        int x, y;
    } field[] = {{"the backdrop", 1100, 600}, {"the marker", 267, 175}};
    for (const auto& point : field) {
        const Capture::Pixel before = playing.At(point.x, point.y);
        const Capture::Pixel veiled = paused.At(point.x, point.y);
        EXPECT_LT(veiled.r + veiled.g + veiled.b, (before.r + before.g + before.b) / 2)
            << point.what << " is darker under the veil";
        EXPECT_GT(veiled.r + veiled.g + veiled.b, 0) << point.what << " is still there";
    }
    const Capture::Pixel markerGone = exposed.At(267, 175);
    EXPECT_EQ(markerGone.r, exposed.At(1100, 600).r) << "the expose drew the scene afresh";
    // Two upright bars in the middle, the field between them.
    EXPECT_GT(exposed.At(626, 375).r, 200) << "the left bar of the pause mark";
    EXPECT_GT(exposed.At(707, 375).r, 200) << "the right bar";
    EXPECT_LT(exposed.At(667, 375).r, 100) << "the gap between them";
}

// F11 covers the screen with the window, with no window manager to do it too, and the game
// plays on the design area fitted to the screen; F11 again brings the window's old size back.
TEST_F(SdlWindowTest, FullScreenCoversTheScreenAndComesBack) {
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    engine::SdlWindow& window = screen.Window();

    window.ToggleFullscreen();
    input.Poll(engine);
    EXPECT_EQ(window.Width(), display.w);
    EXPECT_EQ(window.Height(), display.h);
    const Letterbox::Area fitted = window.DesignFit().Fit(display.w, display.h);
    EXPECT_EQ(engine.GetApplication().ScreenWidth(), fitted.width);
    EXPECT_EQ(engine.GetApplication().ScreenHeight(), fitted.height);
    EXPECT_EQ(Draw().Width(), display.w);

    window.ToggleFullscreen();
    input.Poll(engine);
    EXPECT_EQ(window.Width(), 1334);
    EXPECT_EQ(window.Height(), 750);
    EXPECT_EQ(engine.GetApplication().ScreenWidth(), 1334);
    EXPECT_EQ(Draw().Width(), 1334);
}

} // namespace
