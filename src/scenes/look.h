#pragma once

#include "engine/widgets/geometry.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text_style.h"

// The look of every screen in one place: colours, font sizes and the sizes of the bars and
// buttons, on the 1080 x 1920 portrait reference. Builders take their values from here so a
// change of style is one edit.
namespace Game::Scenes::Look {

constexpr engine::Color Rgb(int r, int g, int b, float a = 1.0f) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

// Colours.
inline constexpr engine::Color Ink = Rgb(0x2B, 0x2D, 0x42);         // text on light panels
inline constexpr engine::Color InkSoft = Rgb(0x5C, 0x60, 0x7A);     // secondary text
inline constexpr engine::Color Paper = Rgb(0xFF, 0xFF, 0xFF);       // text on dark bars and buttons
inline constexpr engine::Color PanelTint = Rgb(0xF4, 0xF1, 0xE8);   // window body
inline constexpr engine::Color SectionTint = Rgb(0xE6, 0xE0, 0xD0); // a block inside a window
// The HUD, the bottom bar and the booster cards: the light panel art tinted a warm wood brown,
// dark enough for white text, light enough not to read as a black hole over the green map.
inline constexpr engine::Color BarTint = Rgb(0x7A, 0x52, 0x3C, 0.96f);
inline constexpr engine::Color Accent = Rgb(0xF2, 0xA9, 0x00);      // titles, highlights
inline constexpr engine::Color AccentOnBar = Rgb(0xFF, 0xD5, 0x4F); // highlights on the brown bars
inline constexpr engine::Color BuyOn = Rgb(0x3C, 0xB0, 0x43);       // affordable buy button
inline constexpr engine::Color BuyOff = Rgb(0x9E, 0xA3, 0xA8);      // not affordable
inline constexpr engine::Color Warn = Rgb(0xD2, 0x05, 0x0B);        // deficits
inline constexpr engine::Color Shade = Rgb(0x00, 0x00, 0x00, 0.55f);  // behind an open window
inline constexpr engine::Color Clear = Rgb(0xFF, 0xFF, 0xFF, 0.0f);   // invisible blockers
inline constexpr engine::Color Fill = Rgb(0x4C, 0xAF, 0xE8);        // progress bars

// The sprite the bars are drawn with (tinted BarTint).
inline constexpr const char* BarSprite = "panel";

// Font sizes (reference units).
inline constexpr float TitleSize = 64.0f;
inline constexpr float HeadingSize = 50.0f;
inline constexpr float BodySize = 42.0f;
inline constexpr float SmallSize = 34.0f;
inline constexpr float HudSize = 46.0f;

// Sizes (reference units).
inline constexpr float Margin = 24.0f;
inline constexpr float Gap = 16.0f;
// How far a heading stays from the left edge of the panel it sits on (past the panel's border).
inline constexpr float HeadingInset = 40.0f;
// How far a window's rows of buttons side by side stay from its body's edges, as its headings
// do: the body reaches a few pixels under the frame's dark line.
inline constexpr float RowInset = HeadingInset - Margin;
inline constexpr float HudHeight = 190.0f;
inline constexpr float BottomBarHeight = 210.0f;
// Nothing a finger presses is smaller than this.
inline constexpr float ButtonHeight = 130.0f;
inline constexpr float IconSize = 96.0f;
inline constexpr float WindowWidth = 1000.0f;

// Nine-slice borders of the panel sprites, as Sprites.json describes them.
inline constexpr engine::SliceBorder PanelBorder{40, 40, 40, 40};
inline constexpr engine::SliceBorder FrameBorder{60, 60, 60, 60};
inline constexpr engine::SliceBorder BarBorder{20, 20, 20, 20};

inline engine::TextStyle Style(float size, engine::HorizontalAlignment horizontal = engine::HorizontalAlignment::Center,
                               bool bold = false) {
    engine::TextStyle style;
    style.fontSize = size;
    style.horizontal = horizontal;
    style.vertical = engine::VerticalAlignment::Middle;
    style.wrap = false;
    style.shrinkToFit = true;
    style.minFontSize = 22.0f;
    style.bold = bold;
    return style;
}
inline engine::TextStyle Title() { return Style(TitleSize, engine::HorizontalAlignment::Center, true); }
inline engine::TextStyle Heading() { return Style(HeadingSize, engine::HorizontalAlignment::Left, true); }
inline engine::TextStyle Body() { return Style(BodySize, engine::HorizontalAlignment::Left); }
inline engine::TextStyle BodyRight() { return Style(BodySize, engine::HorizontalAlignment::Right); }
// A sentence or two of explanation, wrapped inside its rectangle.
inline engine::TextStyle Paragraph(engine::HorizontalAlignment horizontal = engine::HorizontalAlignment::Center) {
    engine::TextStyle style = Style(SmallSize + 4.0f, horizontal);
    style.wrap = true;
    return style;
}
inline engine::TextStyle Small() { return Style(SmallSize, engine::HorizontalAlignment::Center); }
inline engine::TextStyle ButtonText() { return Style(BodySize, engine::HorizontalAlignment::Center, true); }

}  // namespace Game::Scenes::Look
