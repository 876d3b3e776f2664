/*
 * Turns text with colour tags into runs for a renderer in one pass from left to right. Plain
 * characters gather in a buffer, and a stack holds the colours of the tags still open. Each
 * accepted tag first flushes the buffer under the colour on top of the stack, then changes the
 * stack.
 */
#include "engine/widgets/rich_text.h"

namespace engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr std::string_view OpenPrefix = "<color=";
constexpr std::string_view Close = "</color>";
}  // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
    // With only 7 or 9 characters let through, the digits after '#' come in pairs and text[i + 1]
    // stays in range.
    if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // "D2" gives 13 * 16 + 2 = 210, so 210 / 255, about 0.82. With six digits the fourth
        // channel keeps its 1.0, fully opaque.
        channels[channel] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<TextRun> ParseRichText(std::string_view text) {
    std::vector<TextRun> runs;
    std::vector<Color> stack;
    std::string current;
    auto flush = [&] {
        if (current.empty()) return;
        std::optional<Color> color;
        if (!stack.empty()) color = stack.back();
        // Neighbouring runs of one colour are joined, so two red tags back to back around "a" and
        // "b" give a single run "ab".
        if (!runs.empty() && runs.back().RunColor == color)
            runs.back().Text += current;
        else
            runs.push_back(TextRun{current, color});
        current.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with(OpenPrefix)) {
            const std::size_t end = rest.find('>');
            if (end != std::string_view::npos) {
                std::string_view value = rest.substr(OpenPrefix.size(), end - OpenPrefix.size());
                if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                    value = value.substr(1, value.size() - 2);
                // When the value is no colour, or '>' is missing, only the '<' is copied below and
                // scanning resumes at the next character.
                if (const auto color = ParseHexColor(value)) {
                    flush();
                    stack.push_back(*color);
                    i += end + 1;
                    continue;
                }
            }
        } else if (rest.starts_with(Close) && !stack.empty()) {
            // Flushing must come before the pop, or the text inside the tag would get the outer
            // colour.
            flush();
            stack.pop_back();
            i += Close.size();
            continue;
        }
        current.push_back(text[i]);
        ++i;
    }
    // The text after the last tag is still in the buffer; a tag left open colours it to the end.
    flush();
    return runs;
}

}  // namespace engine
