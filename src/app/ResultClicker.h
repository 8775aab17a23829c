#pragma once

#include "app/ButtonTap.h"

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace td {

// Leaves the result windows as a player would: once a window shows and takes input, and its
// button has stood there long enough to be read, the finger goes down on the button that goes
// on (the win window's reward, then its close; the lose window's backdrop) and comes up on it
// the next frame. It acts after the bots, whose finger it takes over while a result shows.
class ResultClicker final {
public:
    // Game seconds a button is looked at before it is pressed.
    static constexpr double kReadingTime = 0.6;

    explicit ResultClicker(engine::Engine& engine);

    void BeforeFrame();

private:
    // The next button to press, if one shows and input is taken.
    static const engine::GameObject* NextButton();
    // Whether `button` has been in sight for the reading time.
    bool HasRead(const engine::GameObject* button);
    double Now() const;

    engine::Engine& engine;
    ButtonTap tap;
    const engine::GameObject* seen = nullptr;
    double seenSince = 0;
};

} // namespace td
