#include "engine/Text.h"

#include "engine/FieldVisitor.h"

namespace engine {

std::vector<RichText::Run> Text::Runs() const {
    if (richText) return RichText::Parse(text, color, fontSize);
    if (text.empty()) return {};
    return {{text, color, fontSize}};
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
