#pragma once

#include "app/ButtonReading.h"
#include "app/ButtonTap.h"

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace td {

class UI_StageWin;

// Leaves the result windows as a player would: once a window shows and takes input, and its
// button has stood there long enough to be read, the finger goes down on the button that goes
// on (the win window's reward, then its close; the lose window's backdrop) and comes up on it
// the next frame. The reward is the normal one, unless the player takes offers: then the
// multiplied one is asked for first, once a visit. A free multiplied reward is always taken, as
// it is the only one offered. It acts after the bots, whose finger it takes over while a result
// shows.
class ResultClicker final {
public:
    ResultClicker(engine::Engine& engine, bool takesOffers);

    void BeforeFrame();

private:
    // The next button to press, if one shows and input is taken.
    const engine::GameObject* NextButton();
    const engine::GameObject* ButtonToPress();
    const engine::GameObject* WinButtonToPress(const UI_StageWin& win) const;

    ButtonTap tap;
    ButtonReading reading;
    bool takesOffers;
    // Whether the multiplied reward was asked for in this visit of the win window.
    bool askedForAD = false;
};

} // namespace td
