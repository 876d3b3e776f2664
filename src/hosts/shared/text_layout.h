#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/geometry.h"
#include "engine/widgets/rich_text.h"
#include "engine/widgets/text_style.h"

namespace Game::Hosts {

// A stretch of one line in one colour.
struct LineSegment {
    std::string text;
    engine::Color color;
    int width = 0;
};

struct TextLine {
    std::vector<LineSegment> segments;
    int width = 0;
};

struct TextBlock {
    std::vector<TextLine> lines;
    int pixelSize = 0;
    int width = 0;
    int height = 0;
};

// Measures the width in pixels of a piece of text at a pixel size (the font's real metrics).
using MeasureText = std::function<int(const std::string& text, int pixelSize)>;

// Lays rich text out in a box: runs without a colour take `color`; explicit line breaks
// always break; with `wrap` lines also break at spaces to stay within the width (a single word
// wider than the box stays whole); with `shrinkToFit` the size steps down, not below the
// minimum, until the block fits the box. `lineHeight` gives a size's line advance.
TextBlock LayoutText(const std::vector<engine::TextRun>& runs, engine::Color color, const engine::TextStyle& style,
                     float scale, int boxWidth, int boxHeight, const MeasureText& measure,
                     const std::function<int(int pixelSize)>& lineHeight);

}  // namespace Game::Hosts
