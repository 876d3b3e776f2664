#pragma once

#include <string>
#include <vector>

#include "engine/widgets/graphic.h"
#include "engine/widgets/rich_text.h"
#include "engine/widgets/text_style.h"
#include "localization/text_sink.h"

namespace engine {

// A text widget. It keeps the text as written (rich-text tags included) and its colour runs,
// parsed once when the text changes, so the renderer only lays them out.
// The localization's text components render through its text-sink face.
class Text : public Graphic, public QuelLibrary::LocalizationSpace::ITextSink {
public:
    // A label never catches the pointer, however it was made, so a price drawn over its buy
    // button does not swallow the tap.
    Text() : Graphic(Color::White(), false) {}
    explicit Text(std::string text, Color color = Color::White()) : Graphic(color, false) { SetText(std::move(text)); }

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) override;
    const std::vector<TextRun>& Runs() const { return _runs; }
    // The text without its tags, as the player reads it.
    std::string PlainText() const;

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style) { _style = style; }
    float FontSize() const { return _style.fontSize; }
    void SetFontSize(float size) { _style.fontSize = size; }
    // Counts every change of the text, so a renderer can keep what it drew until the next one.
    unsigned Revision() const { return _revision; }

private:
    std::string _text;
    std::vector<TextRun> _runs;
    TextStyle _style;
    unsigned _revision = 0;
};

}  // namespace engine
