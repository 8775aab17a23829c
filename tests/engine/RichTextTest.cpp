/*
 * Checks how tagged text is split into runs, each with its own text, colour and size, first
 * through the parser alone and then through a Text component that supplies the base colour and
 * size. Runs are compared whole and in order, so a tag that is not accepted must reappear as
 * literal characters in the surrounding run. The last test changes one Text step by step to see
 * that its runs never go stale.
 */
#include "engine/RichText.h"

#include "engine/Text.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace engine {

// Runs print as text in failures.
inline void PrintTo(const RichText::Run& run, std::ostream* out) {
    *out << "{\"" << run.text << "\" " << run.color.ToHex() << " " << run.size << "}";
}

} // namespace engine

namespace {

using engine::Color;
using engine::RichText;
using TextRun = RichText::Run;

const Color kWhite = Color::White();
const Color kRed{1, 0, 0, 1};
const Color kGreen = *Color::ParseHex("#229944");

TEST(RichText, TagsColourAndSizeTheirPartsAndAnythingElseShowsAsWritten) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    // A tag counts only when its value is valid and its own closing tag follows; otherwise it
    // stays in the text. An inner tag overrides the outer one until it closes. In the crossed
    // case, "</color>" arrives while the size tag is the innermost open one, so it is plain text;
    // "</size>" then closes the size, and the colour tag, never closed, is shown as written.
    const Case cases[] = {
        {"", {}},
        {"plain", {{"plain", kWhite, 20}}},
        {"<color=#229944>+20%</color>", {{"+20%", kGreen, 20}}},
        {"攻击<color=#229944>+5</color>点",
         {{"攻击", kWhite, 20}, {"+5", kGreen, 20}, {"点", kWhite, 20}}},
        {"<size=25>Lv</size>3", {{"Lv", kWhite, 25}, {"3", kWhite, 20}}},
        {"<color=#FF0000>a<size=30>b</size>c</color>d",
         {{"a", kRed, 20}, {"b", kRed, 30}, {"c", kRed, 20}, {"d", kWhite, 20}}},
        {"<size=30><size=10>in</size>out</size>", {{"in", kWhite, 10}, {"out", kWhite, 30}}},
        {"<color=#FF0000>never closed", {{"<color=#FF0000>never closed", kWhite, 20}}},
        {"<color=#FF0000>a<size=30>b</size>",
         {{"<color=#FF0000>a", kWhite, 20}, {"b", kWhite, 30}}},
        {"a</size>b", {{"a</size>b", kWhite, 20}}},
        {"<b>bold</b>", {{"<b>bold</b>", kWhite, 20}}},
        {"<color=red>x</color>", {{"<color=red>x</color>", kWhite, 20}}},
        {"<size=0>x</size>", {{"<size=0>x</size>", kWhite, 20}}},
        {"<color=#FF0000>a<size=30>b</color>c</size>",
         {{"<color=#FF0000>a", kWhite, 20}, {"b</color>c", kWhite, 30}}},
        {"1 < 2 <size=30>", {{"1 < 2 <size=30>", kWhite, 20}}},
        {"<<size=30>x</size>", {{"<", kWhite, 20}, {"x", kWhite, 30}}},
        {"<size=30></size>", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RichText::Parse(c.text, kWhite, 20), c.runs) << c.text;
    }
}

TEST(RichText, AColouredPartFadesWithTheText) {
    const std::vector<TextRun> runs =
        RichText::Parse("<color=#FF000080>x</color>y", kWhite.WithAlpha(0.5f), 20);
    ASSERT_EQ(runs.size(), 2u);
    // The tag's alpha is multiplied by the text's own: hex 80 is 128, so 0.5 * 128 / 255 is about
    // 0.251.
    EXPECT_NEAR(runs[0].color.a, 0.5f * 128 / 255, 1e-6);
    EXPECT_FLOAT_EQ(runs[1].color.a, 0.5f);
}

TEST(RichText, ATextWithoutRichTextShowsItsTagsAsWritten) {
    engine::Text text;
    text.text = "<size=25>Lv</size>";
    text.fontSize = 22;
    // The tag's 25 replaces the font size of 22, which applies again once the tag is shown as
    // plain text.
    EXPECT_EQ(text.Runs(), (std::vector<TextRun>{{"Lv", kWhite, 25}}));
    text.richText = false;
    EXPECT_EQ(text.Runs(), (std::vector<TextRun>{{"<size=25>Lv</size>", kWhite, 22}}));
}

// A text keeps its runs from one frame's drawing to the next; whatever is changed of it, the
// runs follow.
TEST(RichText, ATextsRunsFollowEveryChangeMadeToIt) {
    const Color red{1, 0, 0};
    engine::Text text;
    text.text = "<size=25>Lv</size>3";
    text.fontSize = 22;
    // Asking for the runs before any change matters: it gives the text something to keep, which
    // the steps must then replace.
    ASSERT_EQ(text.Runs(), (std::vector<TextRun>{{"Lv", kWhite, 25}, {"3", kWhite, 22}}));
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<TextRun> runs;
    };
    // The steps add up, so their order matters: the colour stays red after its step, and a font
    // size of 30 alters only the "4", since "Lv" has its size from the tag until rich text is
    // switched off.
    const Step steps[] = {
        {"its text",
         [&] { text.text = "<size=25>Lv</size>4"; },
         {{"Lv", kWhite, 25}, {"4", kWhite, 22}}},
        {"its colour", [&] { text.color = red; }, {{"Lv", red, 25}, {"4", red, 22}}},
        {"its size", [&] { text.fontSize = 30; }, {{"Lv", red, 25}, {"4", red, 30}}},
        {"no rich text", [&] { text.richText = false; }, {{"<size=25>Lv</size>4", red, 30}}},
        {"no text", [&] { text.text.clear(); }, {}},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(text.Runs(), step.runs) << step.what;
    }
}

} // namespace
