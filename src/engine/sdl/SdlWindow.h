#pragma once

#include "engine/Product.h"
#include "engine/sdl/Letterbox.h"

#include <optional>

struct SDL_Window;

namespace engine {

// The game's one window: titled with the program's name, opened at its design size and
// resizable, and F11 puts it over the whole screen and back. Whatever its size, the design area
// is fitted into it with bars beside it; that area is the screen the game plays on.
class SdlWindow final {
public:
    // Throws SdlError when the window cannot open.
    explicit SdlWindow(const Product& product);
    ~SdlWindow();

    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Handle() const { return window; }
    int Width() const;
    int Height() const;

    const Letterbox& DesignFit() const { return letterbox; }
    // The design area in the window's own pixels, where the pointer is reported.
    Letterbox::Area Area() const { return letterbox.Fit(Width(), Height()); }

    void ToggleFullscreen();

private:
    void EnterFullscreen();
    void LeaveFullscreen();
    bool IsFramed() const;

    SDL_Window* window;
    Letterbox letterbox;
    // Where the window was before full screen, when no window manager will put it back.
    std::optional<Letterbox::Area> placedByHand;
};

} // namespace engine
