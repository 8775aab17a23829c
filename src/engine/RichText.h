#pragma once

#include "engine/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Marked-up text as texts show it: "<color=#229944>+20%</color>" colours a part and
// "<size=25>Lv</size>" sizes one, inside each other as deep as wanted. Anything that is not a
// well-formed tag of the two kinds, a tag that is never closed, and a closing tag that does not
// close the innermost open one, shows as the characters it is written with. A coloured part
// keeps the text's own alpha on top of its tag's, so fading a text fades all of it.
class RichText final {
public:
    // A stretch of text drawn in one colour at one size.
    struct Run {
        std::string text;
        Color color;
        int size = 0;

        bool operator==(const Run&) const = default;
    };

    // The text as runs, in order; neighbours never share both colour and size. `color` and
    // `size` are the text's own, for the parts no tag changes.
    static std::vector<Run> Parse(std::string_view text, Color color, int size);
};

} // namespace engine
