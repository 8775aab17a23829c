#include "engine/sdl/SdlSystem.h"

#include "engine/sdl/QuietStandardError.h"
#include "engine/sdl/SdlError.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>
#include <string_view>

namespace engine {

namespace {

// Without a display SDL quietly opens a screen in memory; a player would see nothing.
bool IsInMemory(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

} // namespace

SdlSystem::SdlSystem(Video video) {
    if (video == Video::Offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        // The window's pixels stay in memory; left to itself SDL would bring up OpenGL to hold
        // them, a graphics stack a screenshot does not need.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (!StartVideo()) {
        const std::string why = SDL_GetError();
        Shutdown();
        throw SdlError("no display (" + why + ")");
    }
    if (video == Video::Display && IsInMemory(SDL_GetCurrentVideoDriver())) {
        Shutdown();
        throw SdlError("no display to open a window on");
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0 || TTF_Init() != 0) {
        const std::string why = SDL_GetError();
        Shutdown();
        throw SdlError("cannot start the image and font libraries: " + why);
    }
}

bool SdlSystem::StartVideo() {
    const QuietStandardError quiet;
    return SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

SdlSystem::~SdlSystem() {
    Shutdown();
}

void SdlSystem::Shutdown() {
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

} // namespace engine
