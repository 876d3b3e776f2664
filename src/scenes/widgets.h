#pragma once

#include <string>

#include "engine/widgets/geometry.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text_style.h"
#include "scenes/look.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class ScrollRect;
class Text;
class VerticalLayoutGroup;
}  // namespace engine
namespace QuelLibrary::LocalizationSpace {
class LocalizedText;
}
namespace QuelLibrary::UI {
class CenteredWindowAnimation;
class Switch;
}

// The bricks every screen builder lays out with, on the 1080 x 1920 portrait reference.
// Each creates one named child object with a rect transform and its widgets and returns
// them, so a builder reads as the tree it makes.
namespace Game::Scenes {

using Layout = engine::RectTransform::Layout;

// --- where a rectangle sits in its parent ---
// A fixed-size rectangle whose pivot sits at `anchor` (fractions of the parent) + `offset`.
Layout At(engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 offset = {}, engine::Vector2 pivot = {0.5f, 0.5f});
// The parent's rectangle less a margin on each side.
Layout Inset(float left, float bottom, float right, float top);
inline Layout Fill() { return Inset(0, 0, 0, 0); }
// A strip across the parent's width, `top` below its upper edge.
Layout Row(float top, float height, float left = 0.0f, float right = 0.0f);
// A strip along the parent's lower edge.
Layout BottomStrip(float height);

// --- widgets ---
// An empty rectangle (a container).
engine::GameObject& Node(engine::GameObject& parent, const std::string& name, const Layout& layout);
// A nine-slice panel; it catches taps, so what lies under it is not pressed through it.
engine::Image& Panel(engine::GameObject& parent, const std::string& name, const Layout& layout,
                     const std::string& sprite = "panel", engine::Color color = Look::PanelTint,
                     engine::SliceBorder border = Look::PanelBorder);
// A picture kept in its aspect; it lets taps through.
engine::Image& Picture(engine::GameObject& parent, const std::string& name, const Layout& layout,
                       const std::string& sprite, engine::Color color = engine::Color::White());
// A text set by code.
engine::Text& Label(engine::GameObject& parent, const std::string& name, const Layout& layout,
                    const engine::TextStyle& style, engine::Color color = Look::Ink, const std::string& text = {});
// A text bound to a translation key (re-rendered on a language change).
engine::Text& KeyLabel(engine::GameObject& parent, const std::string& name, const Layout& layout,
                       const engine::TextStyle& style, const std::string& key, engine::Color color = Look::Ink);

struct ButtonParts {
    engine::GameObject* object = nullptr;
    engine::Button* button = nullptr;
    engine::Image* background = nullptr;
    engine::Text* label = nullptr;  // null for icon buttons
    engine::Image* icon = nullptr;  // null for text buttons
    engine::GameObject* off = nullptr;  // a buy button's grey face, shown while it cannot be afforded
};
// A sliced button with a centred label: a translation key, or a text the presenter sets
// (empty key). Never lower than Look::ButtonHeight.
ButtonParts TextButton(engine::GameObject& parent, const std::string& name, const Layout& layout,
                       const std::string& labelKey = {}, const std::string& sprite = "button",
                       engine::Color color = engine::Color::White());
// A buy button: green while the player can afford it, grey with dark text while not, so the
// state reads at a glance. With `currencySprite`, the currency's icon sits before the price the
// presenter writes into the label. Give it its state with BuySwitch.
ButtonParts BuyButton(engine::GameObject& parent, const std::string& name, const Layout& layout,
                      const std::string& labelKey = {}, const std::string& currencySprite = {});
// The switch a presenter turns on while the buy button is affordable: it enables the button and
// changes its face.
QuelLibrary::UI::Switch* BuySwitch(const ButtonParts& button);
// A button showing a picture (the HUD and bottom-bar buttons), with an optional caption key
// under the picture.
ButtonParts IconButton(engine::GameObject& parent, const std::string& name, const Layout& layout,
                       const std::string& iconSprite, const std::string& captionKey = {},
                       const std::string& sprite = "button_round");

// A dialog as the window animations expect it: a full-screen root (hidden), a shade over the
// game behind it, the main panel (scaled by the pop animation) with its title strip and close
// button, the body to fill, and the block panel over everything that swallows taps while the
// window moves. The root carries the canvas group the animations fade.
struct WindowParts {
    engine::GameObject* root = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::GameObject* mainPanel = nullptr;
    engine::GameObject* body = nullptr;
    engine::GameObject* blockPanel = nullptr;
    engine::Text* title = nullptr;
    QuelLibrary::LocalizationSpace::LocalizedText* titleText = nullptr;  // null without a title key
    ButtonParts close;
};
// `titleKey` empty: the presenter sets the title. The window is `size` large, centred.
WindowParts WindowShell(engine::GameObject& windowsLayer, const std::string& name, engine::Vector2 size,
                        const std::string& titleKey = {});
// The centred pop-in and pop-out on the shell (the usual dialog), with the window sounds.
QuelLibrary::UI::CenteredWindowAnimation& AddPopAnimation(const WindowParts& window);

// A vertical list that scrolls: a viewport rectangle and, inside it, the content that a
// vertical layout stacks from the top and that grows with its rows. Rows are created from a
// template under `content` and must be `RowWidth` wide.
struct ListParts {
    engine::GameObject* viewport = nullptr;
    engine::GameObject* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::VerticalLayoutGroup* layout = nullptr;
    float rowWidth = 0.0f;
};
ListParts VerticalList(engine::GameObject& parent, const std::string& name, const Layout& layout, float width,
                       float spacing = Look::Gap);

}  // namespace Game::Scenes
