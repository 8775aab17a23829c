#include "engine/DateTime.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::DateTime;

TEST(DateTime, ToTextWritesTheStoredFormWithLeadingZeros) {
    EXPECT_EQ((DateTime{2026, 12, 23, 5, 52, 46}).ToText(), "2026-12-23 05:52:46");
    EXPECT_EQ((DateTime{7, 1, 2, 3, 4, 5}).ToText(), "0007-01-02 03:04:05");
}

TEST(DateTime, ParseReadsBackWhatToTextWrote) {
    const DateTime dates[] = {
        {2026, 12, 23, 5, 52, 46}, {1, 1, 1, 0, 0, 0},     {2024, 2, 29, 23, 59, 59},
        {2000, 2, 29, 12, 0, 0},   {2027, 1, 31, 0, 0, 1}, {9999, 12, 31, 23, 59, 59},
    };
    for (const DateTime& date : dates) {
        const std::optional<DateTime> parsed = DateTime::Parse(date.ToText());
        ASSERT_TRUE(parsed.has_value()) << date.ToText();
        EXPECT_EQ(*parsed, date) << date.ToText();
    }
}

// Stored texts come from outside (the preference store, an older build, a hand edit); anything
// that is not a real date in the stored form is refused rather than guessed at.
TEST(DateTime, ParseRejectsMalformedTexts) {
    const char* texts[] = {
        "",
        "garbage",
        "2026-12-23 05:52",     // missing seconds
        "2026-13-23 05:52:46",  // month 13
        "2026-00-23 05:52:46",  // month 0
        "2026-12-23 05:52:46x", // trailing junk
        "2026-12-23 05:52:46 ", // trailing space
        " 2026-12-23 05:52:46", // leading space
        "2026-12-32 05:52:46",  // day 32
        "2026-02-29 05:52:46",  // not a leap year
        "2026-04-31 05:52:46",  // April has 30 days
        "2026-12-23 24:00:00",  // hour 24
        "2026-12-23 05:60:00",  // minute 60
        "2026-12-23 05:52:61",  // second 61
        "2026-12-23T05:52:46",  // another form
        "2026/12/23 05:52:46",  // another form
        "2026-1-2 3:4:5",       // not the stored form
        "2026-12-23 05:52:-1",  // a sign
        "+2026-12-23 05:52:46", // a sign
        "2026-12-23  05:52:46", // two spaces
    };
    for (const char* text : texts) {
        EXPECT_FALSE(DateTime::Parse(text).has_value()) << '"' << text << '"';
    }
}

TEST(DateTime, SecondsSinceCountsWholeSecondsEitherWay) {
    struct Case {
        DateTime earlier;
        DateTime later;
        long long seconds;
    };
    const Case cases[] = {
        {{2026, 12, 23, 5, 52, 46}, {2026, 12, 23, 5, 52, 46}, 0},
        {{2026, 12, 23, 5, 52, 46}, {2026, 12, 23, 5, 57, 46}, 300},
        {{2026, 12, 31, 23, 59, 50}, {2027, 1, 1, 0, 0, 10}, 20},
        {{2024, 2, 28, 12, 0, 0}, {2024, 3, 1, 12, 0, 0}, 2 * 86400},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.later.SecondsSince(c.earlier), c.seconds) << c.later.ToText();
        EXPECT_EQ(c.earlier.SecondsSince(c.later), -c.seconds) << c.earlier.ToText();
    }
}

TEST(DateTime, TheWallClockAndTheLocalDateConvertBothWays) {
    const DateTime date{2026, 6, 15, 14, 30, 5};
    EXPECT_EQ(DateTime::FromWallClock(date.ToWallClock()), date);
}

} // namespace
