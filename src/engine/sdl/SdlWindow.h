#pragma once

#include <string>

struct SDL_Window;

namespace engine {

// The game's one window: opened at the design size and resizable, and F11 puts it over the
// whole screen and back. Its size in pixels is the screen size the game plays on.
class SdlWindow final {
public:
    static constexpr int kDesignWidth = 1334;
    static constexpr int kDesignHeight = 750;

    // Throws SdlError when the window cannot open.
    explicit SdlWindow(const std::string& title);
    ~SdlWindow();

    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Handle() const { return window; }
    int Width() const;
    int Height() const;

    void ToggleFullscreen();

private:
    SDL_Window* window;
};

} // namespace engine
