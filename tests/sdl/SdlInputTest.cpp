#include "engine/sdl/SdlInput.h"

#include "engine/Engine.h"
#include "gamesupport/AnalyticsRecords.h"
#include "gamesupport/MenuFixture.h"
#include "gamesupport/OffscreenScreen.h"
#include "windows/UI_ExitGame.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include <functional>
#include <vector>

namespace {

SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event Key(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    return event;
}

SDL_Event WindowEvent(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

SDL_Event Quit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    return event;
}

// The window's events, as the game reads them in the frame that follows.
class SdlInputTest : public testing::Test {
protected:
    void Deliver(const std::vector<SDL_Event>& events) {
        for (SDL_Event event : events) SDL_PushEvent(&event);
        input.Poll(engine);
        engine.GetInput().BeginFrame();
    }

    support::OffscreenScreen screen;
    engine::Engine engine{engine::Engine::Setup{}};
    engine::SdlInput input{screen.Window()};
};

// SDL counts pixels from the top; the game from the bottom, at the pixel's middle.
TEST_F(SdlInputTest, TheLeftButtonIsTheFingerCountedFromTheBottom) {
    Deliver({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50)});
    const engine::Input& finger = engine.GetInput();
    EXPECT_TRUE(finger.PointerPressedThisFrame());
    EXPECT_TRUE(finger.PointerHeld());
    EXPECT_EQ(finger.PointerPosition(), engine::Vector3(100.5f, 699.5f));

    Deliver({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 300, 300),
             MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 300, 300)});
    EXPECT_TRUE(finger.PointerHeld()) << "other buttons are no finger";
    EXPECT_EQ(finger.PointerPosition(), engine::Vector3(100.5f, 699.5f));

    Deliver({MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1333, 749)});
    EXPECT_TRUE(finger.PointerReleasedThisFrame());
    EXPECT_FALSE(finger.PointerHeld());
    EXPECT_EQ(finger.PointerPosition(), engine::Vector3(1333.5f, 0.5f));
}

// Closing the window asks the game, as the back key does, so a stray click loses no stage; a
// paused game, which steps no frame to ask in, leaves at once.
TEST_F(SdlInputTest, EscapeAndClosingTheWindowAreTheBackKeyButAPausedGameQuitsAtOnce) {
    Deliver({Key(SDLK_SPACE)});
    EXPECT_FALSE(engine.GetInput().BackPressedThisFrame());
    Deliver({Key(SDLK_ESCAPE)});
    EXPECT_TRUE(engine.GetInput().BackPressedThisFrame());
    EXPECT_FALSE(engine.GetApplication().IsQuitRequested());
    Deliver({Quit()});
    EXPECT_TRUE(engine.GetInput().BackPressedThisFrame());
    EXPECT_FALSE(engine.GetApplication().IsQuitRequested());
    Deliver({WindowEvent(SDL_WINDOWEVENT_MINIMIZED), Quit()});
    EXPECT_FALSE(engine.GetInput().BackPressedThisFrame());
    EXPECT_TRUE(engine.GetApplication().IsQuitRequested());
}

TEST_F(SdlInputTest, SpacePAndFAreTheGamesKeysAndOtherKeysAreNot) {
    struct Case {
        SDL_Keycode code;
        std::optional<engine::Key> key;
    };
    const Case cases[] = {
        {SDLK_SPACE, engine::Key::Space}, {SDLK_p, engine::Key::P},    {SDLK_f, engine::Key::F},
        {SDLK_q, std::nullopt},           {SDLK_ESCAPE, std::nullopt},
    };
    for (const Case& c : cases) {
        Deliver({Key(c.code)});
        const engine::Input& keys = engine.GetInput();
        EXPECT_EQ(keys.AnyKeyPressedThisFrame(), c.key.has_value()) << SDL_GetKeyName(c.code);
        if (c.key) {
            EXPECT_TRUE(keys.KeyPressedThisFrame(*c.key)) << SDL_GetKeyName(c.code);
        }
    }
}

TEST_F(SdlInputTest, LosingTheFocusOrBeingMinimisedPausesUntilTheWindowComesBack) {
    struct Case {
        SDL_WindowEventID event;
        bool paused;
    };
    const Case cases[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, true}, {SDL_WINDOWEVENT_FOCUS_GAINED, false},
        {SDL_WINDOWEVENT_MINIMIZED, true},  {SDL_WINDOWEVENT_RESTORED, false},
        {SDL_WINDOWEVENT_MOVED, false},
    };
    for (const Case& c : cases) {
        Deliver({WindowEvent(c.event)});
        EXPECT_EQ(engine.GetApplication().IsPaused(), c.paused) << "window event " << c.event;
    }
}

// The game plays on the design area fitted into the window, bars aside.
TEST_F(SdlInputTest, TheDesignAreaOfANewWindowSizeIsTheNewScreenSize) {
    struct Case {
        int windowWidth, windowHeight, screenWidth, screenHeight;
    };
    const Case cases[] = {
        {1920, 1080, 1920, 1080}, // a hair off the design's shape: no pixel-thin bar
        {800, 600, 800, 450},
        {2000, 750, 1334, 750},
    };
    for (const Case& c : cases) {
        SDL_Event resized = WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
        resized.window.data1 = c.windowWidth;
        resized.window.data2 = c.windowHeight;
        Deliver({resized});
        EXPECT_EQ(engine.GetApplication().ScreenWidth(), c.screenWidth) << c.windowWidth;
        EXPECT_EQ(engine.GetApplication().ScreenHeight(), c.screenHeight) << c.windowWidth;
    }
}

// However the button comes up or the window loses the player, the touch ends where the finger
// was last seen; SDL says nothing of a button let go outside the window unless asked.
TEST_F(SdlInputTest, ATouchEndsWhenTheButtonIsLetGoAnywhereOrTheFocusGoes) {
    struct Case {
        const char* what;
        SDL_Event event;
    };
    const Case cases[] = {
        {"let go outside the window", MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, -40, 900)},
        {"left the window with the button up", WindowEvent(SDL_WINDOWEVENT_LEAVE)},
        {"came back with the button up", WindowEvent(SDL_WINDOWEVENT_ENTER)},
        {"lost the focus", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)},
        {"minimised", WindowEvent(SDL_WINDOWEVENT_MINIMIZED)},
    };
    const engine::Input& finger = engine.GetInput();
    for (const Case& c : cases) {
        Deliver({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50)});
        ASSERT_TRUE(finger.PointerHeld()) << c.what;
        Deliver({c.event});
        EXPECT_TRUE(finger.PointerReleasedThisFrame()) << c.what;
        EXPECT_FALSE(finger.PointerHeld()) << c.what;
        Deliver({WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    }
}

// The desktop's way out of the game as a player takes it: Escape or the window's close button
// shows the leaving note, and the same again while it is up leaves, after the leaving is recorded.
TEST(SdlInputOfTheGame, EscapeOrClosingTheWindowTwiceLeavesTheGame) {
    struct Case {
        const char* what;
        SDL_Event first;
        SDL_Event second;
    };
    const Case cases[] = {
        {"escape twice", Key(SDLK_ESCAPE), Key(SDLK_ESCAPE)},
        {"close twice", Quit(), Quit()},
        {"escape, then close", Key(SDLK_ESCAPE), Quit()},
    };
    for (const Case& c : cases) {
        support::OffscreenScreen screen;
        support::MenuFixture menu(5);
        engine::SdlInput input{screen.Window()};
        const auto deliver = [&](SDL_Event event) {
            SDL_PushEvent(&event);
            input.Poll(menu.Game().GetEngine());
            menu.Game().StepFrames(1);
        };
        deliver(c.first);
        const td::UI_ExitGame* note = td::UI_ExitGame::Instance();
        ASSERT_NE(note, nullptr) << c.what;
        EXPECT_EQ(note->UIState, td::UIState::Showing) << c.what;
        EXPECT_FALSE(menu.Game().Device().IsQuitRequested()) << c.what;
        menu.Game().StepSeconds(1);
        deliver(c.second);
        EXPECT_THAT(support::ParametersOf(menu.Game().Save(), "OnApplication"),
                    testing::Contains("ExitGame"))
            << c.what;
        EXPECT_TRUE(menu.Game().Device().IsQuitRequested()) << c.what;
    }
}

} // namespace
