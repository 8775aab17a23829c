#pragma once

union SDL_Event;

namespace engine {

class Engine;
class SdlRenderDevice;
class SdlWindow;

// Hands the window's events to the game between frames: the left mouse button is the finger,
// at its pixel in the design area with the origin at the area's bottom left as the engine
// counts; a press in the bars beside the area is no touch. Escape is the back key; Space, P and F
// go to the game as its keys; closing the window presses the back key too (a paused game, which
// cannot answer it, quits at once); losing the focus or being minimised pauses the game until the
// window comes back. F11 toggles full screen, and the design area of a new window size is the new
// screen size. A touch ends when the button comes up, wherever that is, and when the focus goes: a
// finger left down would go on steering the game for a player who let go long ago.
class SdlInput final {
public:
    explicit SdlInput(SdlWindow& gameWindow)
        : window(gameWindow) {}

    // Every event waiting since the last call.
    void Poll(Engine& engine);
    // For a paused game, which has no frames to step: shows the last frame under the pause veil
    // whenever the window needs drawing again, then sleeps until at least one event comes and
    // takes every waiting one.
    void WaitWhilePaused(Engine& engine, SdlRenderDevice& screen);

private:
    void Handle(const SDL_Event& event, Engine& engine);
    void HandleClose(Engine& engine);
    void HandleWindow(const SDL_Event& event, Engine& engine);
    void HandleButton(const SDL_Event& event, Engine& engine);
    void SetPointer(Engine& engine, int x, int y, bool held);
    // Outside the window SDL may not tell when the button comes up; its state still says.
    void EndTouchIfLetGo(Engine& engine);
    void EndTouch(Engine& engine);

    SdlWindow& window;
    bool held = false;
    int lastX = 0;
    int lastY = 0;
    // The system asked for the window to be drawn, or the game has just paused.
    bool redrawWanted = false;
};

} // namespace engine
