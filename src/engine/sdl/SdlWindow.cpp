#include "engine/sdl/SdlWindow.h"

#include "engine/sdl/SdlError.h"

#include <SDL.h>

namespace engine {

SdlWindow::SdlWindow(const std::string& title)
    : window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              kDesignWidth, kDesignHeight, SDL_WINDOW_RESIZABLE)) {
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
    // The desktop's own resolution, so that going full screen never changes the display mode.
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

} // namespace engine
