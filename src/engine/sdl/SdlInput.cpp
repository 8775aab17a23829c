#include "engine/sdl/SdlInput.h"

#include "engine/Engine.h"
#include "engine/Frame.h"
#include "engine/Key.h"
#include "engine/sdl/SdlRenderDevice.h"
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <optional>
#include <utility>

namespace engine {

namespace {

std::optional<Key> GameKey(SDL_Keycode code) {
    switch (code) {
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_p:
        return Key::P;
    case SDLK_f:
        return Key::F;
    default:
        return std::nullopt;
    }
}

} // namespace

void SdlInput::Poll(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, engine);
}

void SdlInput::WaitWhilePaused(Engine& engine, SdlRenderDevice& screen) {
    if (std::exchange(redrawWanted, false)) screen.PresentPaused(Frame::Of(engine.GetScene()));
    SDL_Event event;
    if (SDL_WaitEvent(&event)) Handle(event, engine);
    Poll(engine);
}

void SdlInput::Handle(const SDL_Event& event, Engine& engine) {
    switch (event.type) {
    case SDL_QUIT:
        HandleClose(engine);
        break;
    case SDL_WINDOWEVENT:
        HandleWindow(event, engine);
        break;
    case SDL_MOUSEMOTION:
        SetPointer(engine, event.motion.x, event.motion.y, held);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) HandleButton(event, engine);
        break;
    case SDL_KEYDOWN:
        if (event.key.repeat) break;
        if (event.key.keysym.sym == SDLK_ESCAPE) engine.GetInput().PressBack();
        if (event.key.keysym.sym == SDLK_F11) window.ToggleFullscreen();
        if (const std::optional<Key> key = GameKey(event.key.keysym.sym)) {
            engine.GetInput().PressKey(*key);
        }
        break;
    default:
        break;
    }
}

// Closing the window is the back key, so a click on its close button asks before a stage is
// lost. A paused game steps no frame that could ask, so there it leaves at once.
void SdlInput::HandleClose(Engine& engine) {
    if (engine.GetApplication().IsPaused()) {
        engine.GetApplication().Quit();
        return;
    }
    engine.GetInput().PressBack();
}

void SdlInput::HandleWindow(const SDL_Event& event, Engine& engine) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        EndTouch(engine);
        engine.SetPaused(true);
        redrawWanted = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        engine.SetPaused(false);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        redrawWanted = true;
        break;
    case SDL_WINDOWEVENT_ENTER:
    case SDL_WINDOWEVENT_LEAVE:
        EndTouchIfLetGo(engine);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        const Letterbox::Area area = window.DesignFit().Fit(event.window.data1, event.window.data2);
        engine.GetApplication().SetScreenSize(area.width, area.height);
        break;
    }
    default:
        break;
    }
}

void SdlInput::HandleButton(const SDL_Event& event, Engine& engine) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // The bars are no part of the game's screen; a touch that starts there touches nothing.
    if (down && !window.Area().Contains(event.button.x, event.button.y)) return;
    SetPointer(engine, event.button.x, event.button.y, down);
}

void SdlInput::SetPointer(Engine& engine, int x, int y, bool isHeld) {
    held = isHeld;
    lastX = x;
    lastY = y;
    const Letterbox::Area area = window.Area();
    // The middle of the pixel, counted from the area's bottom left.
    const float fromLeft = static_cast<float>(x - area.x) + 0.5f;
    const float fromBottom = static_cast<float>(area.y + area.height - y) - 0.5f;
    engine.GetInput().SetPointer({fromLeft, fromBottom}, held);
}

void SdlInput::EndTouchIfLetGo(Engine& engine) {
    if ((SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) == 0) EndTouch(engine);
}

// Where the finger was last seen, which is where it lifted as far as the game can know.
void SdlInput::EndTouch(Engine& engine) {
    if (held) SetPointer(engine, lastX, lastY, false);
}

} // namespace engine
