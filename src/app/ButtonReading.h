#pragma once

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace td {

// How long the button a bot means to press has stood in sight: a player reads a window before
// answering it, so a bot waits as long before its tap.
class ButtonReading final {
public:
    // Game seconds a button is looked at before it is pressed.
    static constexpr double kReadingTime = 0.6;

    explicit ButtonReading(engine::Engine& engine);

    // Whether `button` has been the one in sight for the reading time; another button, or none,
    // starts the reading afresh.
    bool HasRead(const engine::GameObject* button);

private:
    double Now() const;

    engine::Engine& engine;
    const engine::GameObject* seen = nullptr;
    double seenSince = 0;
};

} // namespace td
