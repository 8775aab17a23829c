#pragma once

#include "engine/Alignment.h"
#include "engine/Graphic.h"
#include "engine/RichText.h"

#include <string>
#include <vector>

namespace engine {

// A text drawn inside its object's rectangle: UTF-8 characters (Chinese included) at a font
// size, placed by its alignment, in rich text unless told otherwise. Texts let the pointer
// through unless told to catch it.
class Text final : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    Alignment alignment = Alignment::UpperLeft;
    bool richText = true;

    Text()
        : Graphic(Kind::Text, false) {}

    // What to draw, in order: the marked-up parts of a rich text, or the whole text as it is.
    // Colours are the text's own, before the canvas groups' alpha. Parsed again only when the
    // text or its settings changed, as the frame's picture asks for them every frame.
    const std::vector<RichText::Run>& Runs() const;

    void Fields(FieldVisitor& fields) override;

    // The colour's channels; "text" as text.
    bool SetAnimatedText(std::string_view property, const std::string& value) override;

private:
    // The runs, and what they were parsed from.
    struct Parsed {
        bool done = false;
        std::string text;
        Color color;
        int fontSize = 0;
        bool richText = false;
        std::vector<RichText::Run> runs;
    };

    bool IsParsed() const;

    mutable Parsed parsed;
};

} // namespace engine
