/*
 * Replaces the raw text and its colour runs together and raises the revision that tells renderers
 * about the change.
 */
#include "engine/widgets/text.h"

namespace engine {

void Text::SetText(std::string text) {
    if (text == _text && !_runs.empty()) return;
    _text = std::move(text);
    _runs = ParseRichText(_text);
    ++_revision;
}

std::string Text::PlainText() const {
    std::string plain;
    for (const TextRun& run : _runs) plain += run.Text;
    return plain;
}

}  // namespace engine
