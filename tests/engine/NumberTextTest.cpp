#include "engine/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace {

using engine::NumberText;

TEST(NumberText, ParseIntReadsADecimalWithASignAndSpacesAround) {
    struct Case {
        std::string_view text;
        int value;
    };
    const Case cases[] = {
        {"42", 42},
        {" 42\r", 42},
        {"\t-7 ", -7},
        {"+3", 3},
        {"\r\n 12 \t\r\n", 12},
        {"-0", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"+2147483647", 2147483647},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText::ParseInt(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(NumberText, ParseIntRefusesAnythingElse) {
    const std::string_view texts[] = {
        "",
        " ",
        "\t\r\n",
        "4 2",
        "0x10",
        "1,000",
        "1.5",
        "1e3",
        "12a",
        "a12",
        "2147483648",
        "-2147483649",
        "99999999999999999999",
        "+",
        "-",
        "+-3",
        "-+3",
        "++3",
        "--3",
        "+ 3",
        "- 3",
        "\v5",                      // only spaces, tabs, CR and LF may surround the number
        "5\f",                      //
        std::string_view("3\0", 2), // a NUL is not a space
        "\xEF\xBC\x95",             // a full-width digit five
    };
    for (const std::string_view text : texts) {
        EXPECT_EQ(NumberText::ParseInt(text), std::nullopt) << testing::PrintToString(text);
    }
}

TEST(NumberText, FormatFloatWritesTheGameDefaultText) {
    struct Case {
        float value;
        std::string_view text;
    };
    const Case cases[] = {
        {0.1f, "0.1"},
        {1.0f / 3, "0.3333333"},
        {2.5f, "2.5"},
        {-0.25f, "-0.25"},
        {0.12345f, "0.12345"},
        {123.456789f, "123.4568"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {1.0f, "1"},
        {-7.0f, "-7"},
        {100.0f, "100"},
        {1234567.0f, "1234567"},
        {9999999.0f, "9999999"},
        {0.0001f, "0.0001"}, // stored as 9.99999975E-05: rounding carries to E-04
        {0.00012345f, "0.00012345"},
        {0.00001f, "1E-05"},
        {0.000012345f, "1.2345E-05"},
        {1.5e-7f, "1.5E-07"},
        {12345678.0f, "1.234568E+07"},
        {10000000.0f, "1E+07"},
        {-3.5e8f, "-3.5E+08"},
        {1e10f, "1E+10"},
        {std::numeric_limits<float>::max(), "3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText::FormatFloat(c.value), c.text) << c.text;
    }
}

// Rounding to 7 digits may carry all the way into a new leading digit, and so into a new
// exponent, which can also change the form the number is written in.
TEST(NumberText, FormatFloatCarriesWhenRoundingToSevenDigits) {
    struct Case {
        float value;
        std::string_view text;
    };
    const Case cases[] = {
        {9.9999999f, "10"},
        {9999999.5f, "1E+07"},
        {std::nextafter(2.0f, 0.0f), "2"},             // 1.99999988
        {std::nextafter(1.0f, 0.0f), "0.9999999"},     // 0.99999994: no carry
        {std::nextafter(1e11f, 0.0f), "9.999999E+10"}, // below the carry
        {1e11f, "1E+11"},                              // 9.9999998E+10 carries
        {std::nextafter(0.01f, 1.0f), "0.01"},         // 0.010000001
        {0.01f, "0.01"},                               // 0.0099999998
        {-0.00001f, "-1E-05"},                         // 9.99999975E-06 carries
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText::FormatFloat(c.value), c.text) << c.text;
    }
}

TEST(NumberText, FormatFloatNamesTheValuesThatAreNoNumbers) {
    EXPECT_EQ(NumberText::FormatFloat(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(NumberText::FormatFloat(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(NumberText::FormatFloat(-std::numeric_limits<float>::infinity()), "-Infinity");
}

// Across the whole range of magnitudes, in both forms, the text reads back as the value to
// within the last of its 7 digits.
TEST(NumberText, FormatFloatReadsBackToSevenDigits) {
    for (int exponent = -40; exponent <= 37; ++exponent) {
        for (const float mantissa : {1.0f, 1.2345678f, -4.4444444f, 9.8765432f}) {
            const float value = mantissa * std::pow(10.0f, static_cast<float>(exponent));
            const std::string text = NumberText::FormatFloat(value);
            double readBack = 0;
            const auto read = std::from_chars(text.data(), text.data() + text.size(), readBack);
            ASSERT_EQ(read.ptr, text.data() + text.size()) << text;
            EXPECT_NEAR(readBack, value, std::fabs(value) * 5e-7) << text;
        }
    }
}

} // namespace
