/*
 * Picks one value out of the comma-separated text by position, and the typed readers parse what it
 * finds.
 */
#include "battle/SkillInfo.h"

#include "engine/NumberText.h"

namespace td {

std::optional<std::string_view> SkillInfo::ParamValue(std::size_t index) const {
    if (!param) return std::nullopt;
    std::string_view rest = *param;
    // In "60,0.6", index 1 drops "60," and leaves "0.6"; index 2 finds no further comma and yields
    // nothing.
    for (std::size_t skipped = 0; skipped < index; ++skipped) {
        const std::size_t comma = rest.find(',');
        if (comma == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(comma + 1);
    }
    // The result is a view into param, so it must not outlive that text.
    return rest.substr(0, rest.find(','));
}

std::optional<float> SkillInfo::ParamFloat(std::size_t index) const {
    const std::optional<std::string_view> value = ParamValue(index);
    return value ? engine::NumberText::ParseFloat(*value) : std::nullopt;
}

std::optional<int> SkillInfo::ParamInt(std::size_t index) const {
    const std::optional<std::string_view> value = ParamValue(index);
    return value ? engine::NumberText::ParseInt(*value) : std::nullopt;
}

} // namespace td
