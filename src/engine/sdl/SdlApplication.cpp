/*
 * Hands links to SDL and turns a failure into a logged warning, which callers never see.
 */
#include "engine/sdl/SdlApplication.h"

#include "engine/Log.h"

#include <SDL.h>
#include <fmt/format.h>

namespace engine {

void SdlApplication::OpenURL(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning(fmt::format("cannot open {}: {}", url, SDL_GetError()));
    }
}

} // namespace engine
