#include "engine/sdl/SdlWindow.h"

#include "engine/sdl/SdlError.h"

#include <SDL.h>

namespace engine {

SdlWindow::SdlWindow(const Product& product)
    : window(SDL_CreateWindow(product.name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              product.designSize.width, product.designSize.height,
                              SDL_WINDOW_RESIZABLE))
    , letterbox(product.designSize.width, product.designSize.height) {
    if (!window) throw SdlError(std::string("cannot open the window: ") + SDL_GetError());
}

SdlWindow::~SdlWindow() {
    SDL_DestroyWindow(window);
}

int SdlWindow::Width() const {
    int width = 0;
    SDL_GetWindowSize(window, &width, nullptr);
    return width;
}

int SdlWindow::Height() const {
    int height = 0;
    SDL_GetWindowSize(window, nullptr, &height);
    return height;
}

void SdlWindow::ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (full) {
        LeaveFullscreen();
    } else {
        EnterFullscreen();
    }
}

// The desktop's own resolution, so that going full screen never changes the display mode. It
// is a request to the window manager, and with none running nothing answers it while SDL
// already reports the screen's size: so a window nobody frames is moved over the screen by
// hand first.
void SdlWindow::EnterFullscreen() {
    SDL_Rect screen;
    if (!IsFramed() && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) == 0) {
        Letterbox::Area before;
        SDL_GetWindowPosition(window, &before.x, &before.y);
        SDL_GetWindowSize(window, &before.width, &before.height);
        placedByHand = before;
        SDL_SetWindowPosition(window, screen.x, screen.y);
        SDL_SetWindowSize(window, screen.w, screen.h);
    }
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Nobody gives a window placed by hand its old place back either.
void SdlWindow::LeaveFullscreen() {
    SDL_SetWindowFullscreen(window, 0);
    if (!placedByHand) return;
    SDL_SetWindowSize(window, placedByHand->width, placedByHand->height);
    SDL_SetWindowPosition(window, placedByHand->x, placedByHand->y);
    placedByHand.reset();
}

// A window manager draws a frame around the window; without one, nothing does.
bool SdlWindow::IsFramed() const {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    return SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 &&
           top + left + bottom + right > 0;
}

} // namespace engine
