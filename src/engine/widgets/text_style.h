#pragma once

namespace engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// How a renderer lays a text out inside its rectangle. Sizes are layout units of the
// 1080 x 1920 reference, so they scale with the rest of the interface.
struct TextStyle {
    float fontSize = 40.0f;
    HorizontalAlignment horizontal = HorizontalAlignment::Center;
    VerticalAlignment vertical = VerticalAlignment::Middle;
    // Breaks lines at spaces to stay within the rectangle's width.
    bool wrap = true;
    // Lowers the size (not below minFontSize) until the text fits the rectangle.
    bool shrinkToFit = false;
    float minFontSize = 18.0f;
    bool bold = false;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace engine
