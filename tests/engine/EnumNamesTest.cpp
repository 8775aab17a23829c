/*
 * Checks a table that turns enumeration members into names and back, made in three ways: numbered
 * from zero, numbered from a given start, and with a number given for each member. The three
 * tables are constants shared by the tests, so no test depends on another having run. Going from a
 * value to a name falls back to a fixed word when the value is no member, while both ways of
 * parsing answer with an empty optional.
 */
#include "engine/EnumNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

using engine::EnumNames;

enum class Weather { Sunny, Rain, Snow };
constexpr EnumNames<Weather, 3> kWeatherNames({"Sunny", "Rain", "Snow"});

// An enumeration numbered from 1, as the game's levels are.
enum class Floor { Ground = 1, Middle, Roof };
// The last argument is the number of the first name, so the names stand for 1, 2 and 3. Counted
// from 0 instead, Floor::Ground would read as "Middle".
constexpr EnumNames<Floor, 3> kFloorNames({"Ground", "Middle", "Roof"}, 1);

// An enumeration with a gap where a retired member was.
enum class Key { Gold = 0, Gems = 1, Hearts = 3 };
constexpr EnumNames<Key, 3> kKeyNames(std::array<EnumNames<Key, 3>::Numbered, 3>{{
    {Key::Gold, "Gold"},
    {Key::Gems, "Gems"},
    {Key::Hearts, "Hearts"},
}});

// Made at compile time, the names can be checked there too.
static_assert(kWeatherNames.NameOf(Weather::Snow) == "Snow");
static_assert(kFloorNames.Parse("Roof") == Floor::Roof);

TEST(EnumNames, EachMemberAndItsNameMapBothWays) {
    for (const Weather member : {Weather::Sunny, Weather::Rain, Weather::Snow}) {
        EXPECT_EQ(kWeatherNames.Parse(kWeatherNames.NameOf(member)), member);
    }
    EXPECT_EQ(kWeatherNames.NameOf(Weather::Rain), "Rain");
    EXPECT_EQ(kFloorNames.NameOf(Floor::Ground), "Ground");
    EXPECT_EQ(kFloorNames.NameOf(Floor::Roof), "Roof");
    EXPECT_EQ(kFloorNames.Parse("Middle"), Floor::Middle);
}

TEST(EnumNames, MembersNumberedOneByOneKeepTheirNumbersAndTheirGaps) {
    EXPECT_EQ(kKeyNames.NameOf(Key::Hearts), "Hearts");
    // 2 lies between the lowest and the highest number but belongs to no member, so a check of the
    // range alone would not be enough.
    EXPECT_EQ(kKeyNames.NameOf(static_cast<Key>(2)), "Unknown");
    EXPECT_EQ(kKeyNames.ParseNameOrNumber("3"), Key::Hearts);
    EXPECT_EQ(kKeyNames.ParseNameOrNumber("2"), std::nullopt);
    EXPECT_EQ(kKeyNames.Members(), (std::array<Key, 3>{Key::Gold, Key::Gems, Key::Hearts}));
    EXPECT_EQ(kFloorNames.Members(),
              (std::array<Floor, 3>{Floor::Ground, Floor::Middle, Floor::Roof}));
}

TEST(EnumNames, AValueThatIsNoMemberIsWrittenAsUnknown) {
    EXPECT_EQ(kWeatherNames.NameOf(static_cast<Weather>(3)), "Unknown");
    // A negative value must be turned away before it can serve as an index into the names.
    EXPECT_EQ(kWeatherNames.NameOf(static_cast<Weather>(-1)), "Unknown");
    EXPECT_EQ(kFloorNames.NameOf(static_cast<Floor>(0)), "Unknown");
    EXPECT_EQ(kFloorNames.NameOf(static_cast<Floor>(4)), "Unknown");
}

TEST(EnumNames, ParseTakesOnlyAnExactName) {
    // "Sun" and "SunnyRain" rule out matching by prefix in either direction, and "0" is refused
    // here although ParseNameOrNumber takes it.
    for (const std::string_view text :
         {"sunny", "SUNNY", " Sunny", "Sunny ", "Sun", "SunnyRain", "", "0", "Ground"}) {
        EXPECT_EQ(kWeatherNames.Parse(text), std::nullopt) << '"' << text << '"';
    }
}

TEST(EnumNames, ParseNameOrNumberTakesAMemberNumberToo) {
    struct Case {
        std::string_view text;
        std::optional<Weather> weather;
        std::optional<Floor> floor;
    };
    // Both tables read each text: 1 is Rain counted from 0 but Ground counted from 1, and 3 is
    // past Snow yet is Roof. 2147483648 is one more than a 32-bit int can hold and must be
    // refused, not wrapped round.
    const Case cases[] = {
        {"Rain", Weather::Rain, std::nullopt}, {"Roof", std::nullopt, Floor::Roof},
        {"0", Weather::Sunny, std::nullopt},   {" 1\r\n", Weather::Rain, Floor::Ground},
        {"+2", Weather::Snow, Floor::Middle},  {"3", std::nullopt, Floor::Roof},
        {"4", std::nullopt, std::nullopt},     {"-1", std::nullopt, std::nullopt},
        {"0x1", std::nullopt, std::nullopt},   {"1.0", std::nullopt, std::nullopt},
        {" Rain", std::nullopt, std::nullopt}, // spaces are allowed around numbers only
        {"", std::nullopt, std::nullopt},      {"2147483648", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kWeatherNames.ParseNameOrNumber(c.text), c.weather) << '"' << c.text << '"';
        EXPECT_EQ(kFloorNames.ParseNameOrNumber(c.text), c.floor) << '"' << c.text << '"';
    }
}

} // namespace
