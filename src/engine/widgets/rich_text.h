#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/geometry.h"

namespace engine {

// A stretch of text drawn in one colour; without a colour of its own it takes the widget's.
struct TextRun {
    std::string Text;
    std::optional<Color> RunColor;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits rich text into colour runs. Understood: <color=#RRGGBB> and <color=#RRGGBBAA> with
// </color>, nested. Anything else that looks like a tag (a malformed colour included) stays
// in the text as written, so a stray '<' in a translation is shown rather than lost.
std::vector<TextRun> ParseRichText(std::string_view text);

// "#D2050B" or "#D2050BFF" as a colour; nothing for any other text.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace engine
