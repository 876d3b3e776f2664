/*
 * Builds the pieces that screens are made of: layouts, images, labels, buttons, window shells and
 * scrolling lists. The layout helpers only compute anchors and sizes; Node turns a layout into a
 * child object, and the other widgets are built on top of Node. The parts structs hand back plain
 * pointers to objects that belong to the scene, so they are valid only as long as those objects. A
 * popup window takes two calls, WindowShell and then AddPopAnimation, which uses the parts the
 * shell filled in.
 */
#include "scenes/widgets.h"

#include <algorithm>

#include "audio/window_sound.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/text.h"
#include "localization/live/localized_text.h"
#include "ui/switch.h"
#include "ui/switchers.h"
#include "ui/window_animations.h"

namespace Game::Scenes {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Both anchors are the same point, so size is the real size and does not follow the parent's.
Layout At(Vector2 anchor, Vector2 size, Vector2 offset, Vector2 pivot) { return Layout{anchor, anchor, pivot, offset, size}; }

// Stretches over the parent less four margins, given in the order left, bottom, right, top. The
// pivot is central, so uneven margins shift the centre by half their difference: Inset(200, 40,
// 40, 30) gives offset (80, 5) and size delta (-240, -70).
Layout Inset(float left, float bottom, float right, float top) {
    return Layout{{0, 0}, {1, 1}, {0.5f, 0.5f}, {(left - right) / 2.0f, (bottom - top) / 2.0f},
                  {-(left + right), -(bottom + top)}};
}

// The top distance is counted downwards from the parent's top edge, hence the minus sign; the
// width follows the parent. Row(10, 110, 40, 180) gives offset (-70, -10) and size delta (-220,
// 110).
Layout Row(float top, float height, float left, float right) {
    return Layout{{0, 1}, {1, 1}, {0.5f, 1}, {(left - right) / 2.0f, -top}, {-(left + right), height}};
}

Layout BottomStrip(float height) { return Layout{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, height}}; }

GameObject& Node(GameObject& parent, const std::string& name, const Layout& layout) {
    GameObject& node = parent.CreateChild(name);
    node.AddComponent<RectTransform>(layout);
    return node;
}

// A panel catches taps, unlike Picture; one laid over a button has to have its raycast target
// turned off, as BuyButton does for its grey face.
engine::Image& Panel(GameObject& parent, const std::string& name, const Layout& layout, const std::string& sprite,
                     engine::Color color, engine::SliceBorder border) {
    auto* image = Node(parent, name, layout).AddComponent<engine::Image>(sprite, color, true);
    image->SetBorder(border);
    return *image;
}

// The sprite keeps its proportions, so the layout is a box it fits into rather than its exact
// size.
engine::Image& Picture(GameObject& parent, const std::string& name, const Layout& layout, const std::string& sprite,
                       engine::Color color) {
    auto* image = Node(parent, name, layout).AddComponent<engine::Image>(sprite, color, false);
    image->SetPreserveAspect(true);
    return *image;
}

engine::Text& Label(GameObject& parent, const std::string& name, const Layout& layout, const engine::TextStyle& style,
                    engine::Color color, const std::string& text) {
    auto* label = Node(parent, name, layout).AddComponent<engine::Text>(text, color);
    label->SetStyle(style);
    return *label;
}

// The localizing component goes on the label's own object, which is where WindowShell looks for it
// afterwards.
engine::Text& KeyLabel(GameObject& parent, const std::string& name, const Layout& layout,
                       const engine::TextStyle& style, const std::string& key, engine::Color color) {
    engine::Text& label = Label(parent, name, layout, style, color);
    label.GameObject().AddComponent<QuelLibrary::LocalizationSpace::LocalizedText>(key, &label);
    return label;
}

namespace {
// Raises a fixed height to at least Look::ButtonHeight, so a smaller request is silently enlarged
// and may reach into its neighbours. The width is left alone.
Layout TouchSized(Layout layout) {
    // A button stretched vertically gets its height from the parent; only fixed heights are raised.
    if (layout.anchorMin.y == layout.anchorMax.y) layout.sizeDelta.y = std::max(layout.sizeDelta.y, Look::ButtonHeight);
    return layout;
}
}  // namespace

// An empty labelKey gives a label without a localizing component, for callers that write the text
// themselves. The off and icon parts are not filled in here.
ButtonParts TextButton(GameObject& parent, const std::string& name, const Layout& layout, const std::string& labelKey,
                       const std::string& sprite, engine::Color color) {
    ButtonParts parts;
    parts.background = &Panel(parent, name, TouchSized(layout), sprite, color);
    parts.object = &parts.background->GameObject();
    parts.button = parts.object->AddComponent<engine::Button>();
    const Layout inside = Inset(Look::Gap, 8, Look::Gap, 8);
    parts.label = labelKey.empty() ? &Label(*parts.object, "Label", inside, Look::ButtonText(), Look::Paper)
                                   : &KeyLabel(*parts.object, "Label", inside, Look::ButtonText(), labelKey, Look::Paper);
    return parts;
}

ButtonParts BuyButton(GameObject& parent, const std::string& name, const Layout& layout, const std::string& labelKey,
                      const std::string& currencySprite) {
    ButtonParts parts;
    parts.background = &Panel(parent, name, TouchSized(layout), "button_green", engine::Color::White());
    parts.object = &parts.background->GameObject();
    parts.button = parts.object->AddComponent<engine::Button>();
    // Under the icon and the label, over the green face; it lets taps through to the button.
    engine::Image& off = Panel(*parts.object, "Off", Fill(), "button_grey", engine::Color::White());
    off.SetRaycastTarget(false);
    parts.off = &off.GameObject();
    float left = Look::Gap;
    if (!currencySprite.empty()) {
        // The offset places the icon's centre, so half its width of 72 is added to the gap. The
        // icon then covers Gap to Gap + 72, and the label starts where it ends.
        parts.icon = &Picture(*parts.object, "CurrencyIcon", At({0, 0.5f}, {72, 72}, {Look::Gap + 36, 0}), currencySprite);
        left = Look::Gap + 72;
    }
    const Layout inside = Inset(left, 8, Look::Gap, 8);
    parts.label = labelKey.empty() ? &Label(*parts.object, "Label", inside, Look::ButtonText(), Look::Paper)
                                   : &KeyLabel(*parts.object, "Label", inside, Look::ButtonText(), labelKey, Look::Paper);
    return parts;
}

// Puts one switch on the button and hangs the button's activity, the grey face and the label
// colour on it, so that a single state changes them together. The state starts as false. The
// object and button must be set; a missing grey face or label is skipped, so a TextButton works
// here too.
QuelLibrary::UI::Switch* BuySwitch(const ButtonParts& button) {
    auto* state = button.object->AddComponent<QuelLibrary::UI::Switch>(false);
    button.object->AddComponent<QuelLibrary::UI::ButtonActivitySwitcher>(state, button.button);
    if (button.off != nullptr)
        button.object->AddComponent<QuelLibrary::UI::EntitiesSwitcher>(state, std::vector<GameObject*>{},
                                                                       std::vector<GameObject*>{button.off});
    if (button.label != nullptr)
        button.object->AddComponent<QuelLibrary::UI::GraphicColorSwitcher>(state, button.label, Look::Paper, Look::Ink);
    return state;
}

ButtonParts IconButton(GameObject& parent, const std::string& name, const Layout& layout, const std::string& iconSprite,
                       const std::string& captionKey, const std::string& sprite) {
    ButtonParts parts;
    auto* background = Node(parent, name, TouchSized(layout)).AddComponent<engine::Image>(sprite, engine::Color::White(), true);
    // With a caption the background stretches to fill its layout; without one it keeps the
    // sprite's proportions.
    background->SetPreserveAspect(!captionKey.empty() ? false : true);
    parts.background = background;
    parts.object = &background->GameObject();
    parts.button = parts.object->AddComponent<engine::Button>();
    if (captionKey.empty()) {
        parts.icon = &Picture(*parts.object, "Icon", Inset(18, 18, 18, 18), iconSprite);
    } else {
        // The caption strip is 52 high and the icon starts at 56, which leaves 4 between them.
        parts.icon = &Picture(*parts.object, "Icon", Inset(18, 56, 18, 10), iconSprite);
        parts.label = &KeyLabel(*parts.object, "Caption", BottomStrip(52), Look::Small(), captionKey, Look::Paper);
    }
    return parts;
}

namespace {
// How far a dialog is moved down from the screen's centre so it leaves the HUD bar (coins, gems)
// in sight: centred in the space under the bar when it fits there, else hanging just under the
// bar, else (taller than that) centred on the screen.
float BelowHud(float height) {
    constexpr float screen = 1920.0f;
    constexpr float under = screen - Look::HudHeight;
    // Moving down by half the bar's height centres the dialog in the space below it. The test asks
    // for at least one Gap above and below; negative offsets go down.
    if (height <= under - 2 * Look::Gap) return -Look::HudHeight / 2.0f;
    // A centred dialog has (screen - height) / 2 above it, so it moves down by what is missing to
    // clear the bar. If HudHeight were 200, a dialog 1700 high would have 110 above it and move
    // 90, ending 20 above the screen's bottom.
    if (height <= under) return -(Look::HudHeight - (screen - height) / 2.0f);
    return 0.0f;
}
}  // namespace

// Children are added from back to front: shade, main panel, block panel. The root is returned
// inactive, so the caller can add and construct its presenter before the window is shown.
WindowParts WindowShell(GameObject& windowsLayer, const std::string& name, Vector2 size, const std::string& titleKey) {
    WindowParts window;
    window.root = &Node(windowsLayer, name, Fill());
    // Hidden before anything is added, so no presenter is shown before it has its model.
    window.root->SetActive(false);
    window.group = window.root->AddComponent<engine::CanvasGroup>();
    Panel(*window.root, "Shade", Fill(), "white", Look::Shade, {});

    engine::Image& frame = Panel(*window.root, "MainPanel", At({0.5f, 0.5f}, size, {0, BelowHud(size.y)}),
                                 "window_frame", Look::PanelTint, Look::FrameBorder);
    window.mainPanel = &frame.GameObject();
    Panel(*window.mainPanel, "Header", Row(0, 130), "window_header", Look::Accent, Look::PanelBorder);
    // The right margin of 180 keeps the title clear of the close button, which takes up the 140
    // nearest the right edge.
    const Layout titleLayout = Row(10, 110, 40, 180);
    window.title = titleKey.empty() ? &Label(*window.mainPanel, "Title", titleLayout, Look::Title(), Look::Paper)
                                    : &KeyLabel(*window.mainPanel, "Title", titleLayout, Look::Title(), titleKey, Look::Paper);
    // Null when the presenter sets the title itself.
    window.titleText = window.title->GameObject().GetComponent<QuelLibrary::LocalizationSpace::LocalizedText>();
    window.close = IconButton(*window.mainPanel, "CloseButton", At({1, 1}, {130, 130}, {-10, -5}, {1, 1}), "close");
    // The top inset of 150 clears the header's 130 and leaves 20 below it.
    window.body = &Node(*window.mainPanel, "Body", Inset(Look::Margin, Look::Margin, Look::Margin, 150));

    // Last child, so it lies over the whole window and takes every tap while it is shown.
    window.blockPanel = &Panel(*window.root, "BlockPanel", Fill(), "white", Look::Clear, {}).GameObject();
    window.blockPanel->SetActive(false);
    return window;
}

// Call it once per window, on the parts from WindowShell: each call adds another animation and
// another sound component. The sound is given the animation, so the animation has to be created
// first.
QuelLibrary::UI::CenteredWindowAnimation& AddPopAnimation(const WindowParts& window) {
    auto& animation = *window.root->AddComponent<QuelLibrary::UI::CenteredWindowAnimation>(
        QuelLibrary::UI::CenteredWindowAnimation::Fields{window.mainPanel, window.group, window.blockPanel,
                                                         window.close.button});
    window.root->AddComponent<QuelLibrary::Audio::WindowSound>(&animation);
    return animation;
}

ListParts VerticalList(GameObject& parent, const std::string& name, const Layout& layout, float width, float spacing) {
    ListParts list;
    list.viewport = &Node(parent, name, layout);
    // The viewport's own picture catches the drag that scrolls it.
    list.viewport->AddComponent<engine::Image>("white", Look::Clear, true);
    // Pinned to the viewport's top left corner with no height yet, so the content extends
    // downwards as it grows. Its width is the one passed in and does not follow the viewport.
    list.content = &Node(*list.viewport, "Content", Layout{{0, 1}, {0, 1}, {0, 1}, {0, 0}, {width, 0}});
    list.layout = list.content->AddComponent<engine::VerticalLayoutGroup>(
        engine::LayoutGroup::Settings{0.0f, 0.0f, spacing, true});
    // The scroll rect sits on the viewport and moves the content through the RectTransform that
    // Node gave it.
    list.scroll = list.viewport->AddComponent<engine::ScrollRect>(list.content->GetComponent<RectTransform>());
    list.rowWidth = width;
    return list;
}

}  // namespace Game::Scenes
