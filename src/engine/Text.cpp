/*
 * Turns a text and its settings into runs to draw and keeps them beside a copy of what they were
 * made from. Runs compares that copy with the present fields and parses again only on a
 * difference, so the fields can be written directly with no call to announce it.
 */
#include "engine/Text.h"

#include "engine/FieldVisitor.h"

namespace engine {

const std::vector<RichText::Run>& Text::Runs() const {
    if (IsParsed()) return parsed.runs;
    if (richText) {
        parsed.runs = RichText::Parse(text, color, fontSize);
    } else if (text.empty()) {
        // An empty plain text gives no runs at all, not one empty run.
        parsed.runs.clear();
    } else {
        parsed.runs = {{text, color, fontSize}};
    }
    parsed.done = true;
    parsed.text = text;
    parsed.color = color;
    parsed.fontSize = fontSize;
    parsed.richText = richText;
    return parsed.runs;
}

// The settings are plain fields, set from anywhere, so a change is told by comparing.
bool Text::IsParsed() const {
    return parsed.done && parsed.text == text && parsed.color == color &&
           parsed.fontSize == fontSize && parsed.richText == richText;
}

void Text::Fields(FieldVisitor& fields) {
    Graphic::Fields(fields);
    fields("text", text)("fontSize", fontSize)("alignment", alignment, kAlignmentNames)("richText",
                                                                                        richText);
}

bool Text::SetAnimatedText(std::string_view property, const std::string& value) {
    if (property != "text") return false;
    text = value;
    return true;
}

} // namespace engine
