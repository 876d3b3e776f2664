/*
 * Lays out rich text with a made-up font, so that widths and heights can be worked out by hand.
 * ParseRichText turns a string into runs, and LayoutText breaks them into lines of coloured
 * segments, using the two measuring functions passed to it. The tests cover wrapping, colours and
 * the choice of the pixel size from the style, the canvas scale and the box.
 */
#include "hosts/shared/text_layout.h"

#include <gtest/gtest.h>

namespace Game::Hosts {
namespace {

// Every character is as wide as the size in pixels divided by two; lines are as tall as the size.
const MeasureText measure = [](const std::string& text, int size) { return static_cast<int>(text.size()) * size / 2; };
// Makes the height of a block its line count times the size: four lines at 20 px are 80 px.
const std::function<int(int)> lineHeight = [](int size) { return size; };

// Joins the segments of a line back into one string, so wrapping can be compared without regard to
// where colour runs split it.
std::vector<std::string> Lines(const TextBlock& block) {
    std::vector<std::string> lines;
    for (const auto& line : block.lines) {
        std::string text;
        for (const auto& segment : line.segments) text += segment.text;
        lines.push_back(text);
    }
    return lines;
}

// Both sizes are in canvas units and grow with the scale given to LayoutText.
engine::TextStyle Style(bool wrap, bool shrink = false) {
    engine::TextStyle style;
    style.fontSize = 20.0f;
    style.wrap = wrap;
    style.shrinkToFit = shrink;
    style.minFontSize = 10.0f;
    return style;
}

TEST(TextLayout, WrapsAtSpacesWithinTheWidthAndKeepsExplicitBreaks) {
    // 10 px a character: 12 characters a line.
    const auto block = LayoutText(engine::ParseRichText("Buy the first factory\nnow"), engine::Color::White(),
                                  Style(true), 1.0f, 120, 200, measure, lineHeight);
    // "Buy the first" and "first factory" have 13 characters, one more than fits, so both are
    // broken. The blank at a break belongs to neither line.
    EXPECT_EQ(Lines(block), (std::vector<std::string>{"Buy the", "first", "factory", "now"}));
    EXPECT_EQ(block.height, 80);
    EXPECT_LE(block.width, 120);
    const auto unwrapped = LayoutText(engine::ParseRichText("Buy the first factory"), engine::Color::White(),
                                      Style(false), 1.0f, 120, 200, measure, lineHeight);
    EXPECT_EQ(Lines(unwrapped), (std::vector<std::string>{"Buy the first factory"}));
}

TEST(TextLayout, ColourRunsKeepTheirColourAndRunsWithoutOneTakeTheWidgets) {
    const engine::Color ink{0.1f, 0.2f, 0.3f, 1.0f};
    const auto block = LayoutText(engine::ParseRichText("Coal <color=#D2050B>-2</color> +5"), ink, Style(false), 1.0f,
                                  1000, 100, measure, lineHeight);
    ASSERT_EQ(block.lines.size(), 1u);
    const auto& segments = block.lines[0].segments;
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[0].text, "Coal ");
    EXPECT_EQ(segments[0].color, ink);
    EXPECT_EQ(segments[1].text, "-2");
    EXPECT_EQ(segments[1].color, *engine::ParseHexColor("#D2050B"));
    EXPECT_EQ(segments[2].text, " +5");
    // Ten characters at 10 px: blanks count towards the width, colour tags do not.
    EXPECT_EQ(block.lines[0].width, 10 * 10);
}

TEST(TextLayout, ScalesWithTheCanvasAndShrinksToFitButNotBelowTheMinimum) {
    // 20 units at scale 2 is 40 px: "1,234,567 coins" (15 characters) is 300 px wide.
    const auto runs = engine::ParseRichText("1,234,567 coins");
    const auto big = LayoutText(runs, engine::Color::White(), Style(false, false), 2.0f, 200, 100, measure, lineHeight);
    EXPECT_EQ(big.pixelSize, 40);
    const auto shrunk = LayoutText(runs, engine::Color::White(), Style(false, true), 2.0f, 200, 100, measure, lineHeight);
    // Fifteen characters fit into 200 px up to size 26 (195 px); size 27 would already take 202
    // px.
    EXPECT_LE(shrunk.width, 200);
    EXPECT_LT(shrunk.pixelSize, 40);
    EXPECT_GE(shrunk.pixelSize, 20);
    const auto floor = LayoutText(runs, engine::Color::White(), Style(false, true), 2.0f, 50, 100, measure, lineHeight);
    // At 20 px the text is still 150 px wide, three times the box.
    EXPECT_EQ(floor.pixelSize, 20) << "the minimum size (10 units at scale 2) holds even when the text overflows";
}

}  // namespace
}  // namespace Game::Hosts
