#include "windows/UIItem_Turnplate.h"

#include <gtest/gtest.h>

namespace {

using Layout = td::UIItem_Turnplate::Layout;

// Each wheel's sectors by the needle's turn, and what they pay with the highest multiplier at
// 5 and at 2: no sector pays less than twice the reward.
TEST(UIItem_Turnplate, EachSectorPaysItsMultiplierAndNeverLessThanTwice) {
    struct Case {
        Layout layout;
        float needleZ;
        int maxBonus;
        int rate;
    };
    const Case cases[] = {
        {Layout::Pu, 186, 5, 3},        {Layout::Pu, 232.9f, 5, 3},  {Layout::Pu, 233, 5, 5},
        {Layout::Pu, 250, 5, 5},        {Layout::Pu, 279.9f, 5, 5},  {Layout::Pu, 280, 5, 2},
        {Layout::Pu, 354, 7, 3},        {Layout::Pu, 250, 2, 2},     {Layout::Pu, 200, 2, 2},
        {Layout::Shuang, 190, 5, 5},    {Layout::Shuang, 202, 5, 2}, {Layout::Shuang, 270, 6, 3},
        {Layout::Shuang, 336.9f, 6, 3}, {Layout::Shuang, 337, 6, 6}, {Layout::Shuang, 350, 2, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(td::UIItem_Turnplate::RateAt(c.layout, c.needleZ, c.maxBonus), c.rate)
            << (c.layout == Layout::Pu ? "Pu" : "Shuang") << " at " << c.needleZ << " with "
            << c.maxBonus;
    }
}

} // namespace
