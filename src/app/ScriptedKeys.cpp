/*
 * Reads key presses written as text and feeds them to the input on their frames; Check accepts
 * exactly what Parse does.
 */
#include "app/ScriptedKeys.h"

#include "engine/Input.h"

#include <charconv>

namespace td {

std::optional<ScriptedKeys::Press> ScriptedKeys::Parse(std::string_view text) {
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos) return std::nullopt;
    const std::optional<engine::Key> key = engine::ParseKey(text.substr(0, at));
    const std::string_view digits = text.substr(at + 1);
    long long frame = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), frame);
    // from_chars stops at the first character that is no digit, so P@60x leaves end short and is
    // refused; P@ fails with an error and P@0 on the range.
    if (!key || error != std::errc() || end != digits.data() + digits.size() || frame < 1) {
        return std::nullopt;
    }
    return Press{frame, *key};
}

std::string ScriptedKeys::Check(const std::string& text) {
    if (Parse(text)) return "";
    return "takes a key (Space, P or F), @ and a frame from 1, such as P@600, not " + text;
}

void ScriptedKeys::PressDue(long long frame, engine::Input& input) const {
    for (const Press& press : presses) {
        // Only an exact match presses, so a frame that is passed over is not made up later.
        if (press.frame == frame) input.PressKey(press.key);
    }
}

} // namespace td
