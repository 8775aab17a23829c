#include "battle/SkillInfo.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Several values share one text, separated by ","; a missing or broken one reads as nothing,
// never as a neighbour's value.
TEST(SkillInfo, ParameterValuesAreReadByPlace) {
    struct Case {
        std::optional<std::string> param;
        std::size_t index;
        std::optional<float> asFloat;
        std::optional<int> asInt;
    };
    const Case cases[] = {
        {"1.5", 0, 1.5f, std::nullopt},
        {"40,1.2", 0, 40, 40},
        {"40,1.2", 1, 1.2f, std::nullopt},
        {"40,1.2", 2, std::nullopt, std::nullopt},
        {"40,,1.2", 1, std::nullopt, std::nullopt},
        {"x,3", 1, 3, 3},
        {std::nullopt, 0, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        td::SkillInfo info;
        info.param = c.param;
        const std::string what = c.param.value_or("(none)") + " #" + std::to_string(c.index);
        EXPECT_EQ(info.ParamFloat(c.index), c.asFloat) << what;
        EXPECT_EQ(info.ParamInt(c.index), c.asInt) << what;
    }
}

} // namespace
