/*
 * Breaks coloured text runs into lines that suit a box and measures them. SplitPieces cuts the
 * runs once into words that do not depend on the size, Lay fills lines with them at one pixel
 * size, and LayoutText calls Lay again with smaller sizes while the block is too large and
 * shrinking is allowed.
 */
#include "hosts/shared/text_layout.h"

#include <algorithm>
#include <cmath>

namespace Game::Hosts {
namespace {

// A word with the spaces before it; a new line starts with `lineBreak`.
struct Piece {
    std::string text;
    engine::Color color;
    bool lineBreak = false;
    // False for a piece that continues a word begun in the run before it, in which case no line
    // may break in front of it.
    bool startsWord = false;
};

// Spaces go with the word after them: "Buy 2 more" gives "Buy", " 2" and " more". `atSpace` lives
// across runs, so "up" and "grade" in two colours become two pieces, the second with `startsWord`
// false.
std::vector<Piece> SplitPieces(const std::vector<engine::TextRun>& runs, engine::Color color) {
    std::vector<Piece> pieces;
    bool atSpace = true;
    for (const auto& run : runs) {
        const engine::Color runColor = run.RunColor.value_or(color);
        std::string current;
        auto flush = [&](bool startsWord) {
            if (!current.empty()) pieces.push_back({current, runColor, false, startsWord});
            current.clear();
        };
        bool currentStartsWord = atSpace;
        for (const char c : run.Text) {
            if (c == '\n') {
                flush(currentStartsWord);
                pieces.push_back({{}, runColor, true, true});
                atSpace = true;
                currentStartsWord = true;
            } else if (c == ' ') {
                // Only the first of several spaces ends the word; the others join it, so "a  b"
                // gives "a" and "  b".
                if (!atSpace) {
                    flush(currentStartsWord);
                    currentStartsWord = true;
                }
                current += c;
                atSpace = true;
            } else {
                current += c;
                atSpace = false;
            }
        }
        flush(currentStartsWord);
    }
    return pieces;
}

TextBlock Lay(const std::vector<Piece>& pieces, int pixelSize, bool wrap, int boxWidth, const MeasureText& measure,
              int lineSkip) {
    TextBlock block;
    block.pixelSize = pixelSize;
    // There is at least one line, so empty text still has the height of one line.
    block.lines.emplace_back();
    auto appendPiece = [&](TextLine& line, const std::string& text, engine::Color color) {
        if (!line.segments.empty() && line.segments.back().color == color)
            line.segments.back().text += text;
        else
            line.segments.push_back({text, color, 0});
    };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        if (piece.lineBreak) {
            block.lines.emplace_back();
            continue;
        }
        TextLine& line = block.lines.back();
        // A word may be split across colour runs; wrapping moves the whole word.
        std::size_t end = i + 1;
        while (end < pieces.size() && !pieces[end].lineBreak && !pieces[end].startsWord) ++end;
        // The first piece was placed by the width of the whole word, so the rest follows it onto
        // the same line without another test.
        if (!piece.startsWord) {
            appendPiece(line, piece.text, piece.color);
            continue;
        }
        std::string word;
        for (std::size_t k = i; k < end; ++k) word += pieces[k].text;
        std::string lineText;
        for (const auto& segment : line.segments) lineText += segment.text;
        const bool fits = measure(lineText + word, pixelSize) <= boxWidth;
        // With a box of 100, a line of 70 that would reach 120 with " more" ends here, and "more"
        // opens the next one. On an empty line the word stays, however wide, as a new line would
        // not help it.
        if (wrap && !fits && !line.segments.empty()) {
            // Adding a line may move the others in memory, so `line` must not be used after this.
            block.lines.emplace_back();
            // The spaces that separated the word from the previous line are not drawn.
            std::string first = piece.text;
            // A piece of spaces alone is erased completely, which is why it is tested before being
            // added.
            first.erase(0, first.find_first_not_of(' '));
            if (!first.empty()) appendPiece(block.lines.back(), first, piece.color);
        } else {
            appendPiece(line, piece.text, piece.color);
        }
    }
    for (auto& line : block.lines) {
        // Trailing spaces take no room.
        while (!line.segments.empty()) {
            auto& last = line.segments.back().text;
            // When only spaces are left, npos + 1 is 0 and the whole text is erased. The segment
            // is then dropped and the one before it trimmed in turn.
            last.erase(last.find_last_not_of(' ') + 1);
            if (!last.empty()) break;
            line.segments.pop_back();
        }
        line.width = 0;
        for (auto& segment : line.segments) {
            segment.width = measure(segment.text, pixelSize);
            line.width += segment.width;
        }
        block.width = std::max(block.width, line.width);
    }
    block.height = lineSkip * static_cast<int>(block.lines.size());
    return block;
}

}  // namespace

TextBlock LayoutText(const std::vector<engine::TextRun>& runs, engine::Color color, const engine::TextStyle& style,
                     float scale, int boxWidth, int boxHeight, const MeasureText& measure,
                     const std::function<int(int pixelSize)>& lineHeight) {
    const std::vector<Piece> pieces = SplitPieces(runs, color);
    int size = std::max(1, static_cast<int>(std::lround(style.fontSize * scale)));
    // `size` is at least 1, so the bounds are in order. A minimum above the font size is brought
    // down to it and never enlarges the text.
    const int smallest = std::clamp(static_cast<int>(std::lround(style.minFontSize * scale)), 1, size);
    TextBlock block = Lay(pieces, size, style.wrap, boxWidth, measure, lineHeight(size));
    if (!style.shrinkToFit) return block;
    while ((block.width > boxWidth || block.height > boxHeight) && size > smallest) {
        // Steps by a sixteenth, at least one pixel: 40 goes to 38, and 30 to 29. Each size is
        // wrapped afresh, since smaller words may need fewer lines. At the smallest size the block
        // is returned even if it is still too large.
        size = std::max(smallest, size - std::max(1, size / 16));
        block = Lay(pieces, size, style.wrap, boxWidth, measure, lineHeight(size));
    }
    return block;
}

}  // namespace Game::Hosts
