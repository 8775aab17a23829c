#pragma once

#include "engine/Key.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Input;
}

namespace td {

// Keys pressed at given frames of a replay, written "P@600": the key P just before frame 600.
// What `play --screenshot` takes to pause a stage or speed it up as a player would, through the
// same buttons.
class ScriptedKeys final {
public:
    struct Press {
        long long frame = 0;
        engine::Key key = engine::Key::Space;
    };

    // Nothing for a text that is no press: a key name of the engine's, "@" and a frame from 1.
    static std::optional<Press> Parse(std::string_view text);
    // Empty when `text` is a press, else why not, as the command line says it.
    static std::string Check(const std::string& text);

    void Add(Press press) { presses.push_back(press); }
    // Presses every key due before `frame`.
    void PressDue(long long frame, engine::Input& input) const;

private:
    std::vector<Press> presses;
};

} // namespace td
