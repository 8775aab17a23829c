#include "windows/DialogTexts.h"

#include <algorithm>
#include <iterator>

namespace td {

namespace {

struct LabelText {
    Eu_TextID label;
    std::string_view text;
};

constexpr LabelText kGemEffectLabels[] = {
    {Eu_TextID::range, "范围"},           {Eu_TextID::duration, "持续时间"},
    {Eu_TextID::lightingNum, "闪电数量"}, {Eu_TextID::bulletNum, "弹数"},
    {Eu_TextID::useTimes, "使用次数"},
};

} // namespace

std::string GemEffectLabel(Eu_TextID label) {
    const auto found = std::ranges::find(kGemEffectLabels, label, &LabelText::label);
    return found == std::end(kGemEffectLabels) ? std::string(TextIDName(label))
                                               : std::string(found->text);
}

} // namespace td
