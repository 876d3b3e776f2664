// A heading set flush against the edge of the panel it sits on reads as cut off: every shown
// left-aligned heading of every window keeps the heading inset from its panel's left edge.

#include <gtest/gtest.h>

#include <string>

#include "engine/game_object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "scenes/every_window.h"
#include "scenes/look.h"
#include "scenes/screens_world.h"

namespace Game {
namespace {

bool IsHeading(const engine::Text& text) {
    const engine::TextStyle& style = text.Style();
    return style.bold && style.fontSize == Scenes::Look::HeadingSize &&
           style.horizontal == engine::HorizontalAlignment::Left;
}

// The nearest panel or window frame the object is drawn on.
const engine::GameObject* PanelUnder(const engine::GameObject& object) {
    for (const engine::GameObject* up = object.Parent(); up != nullptr; up = up->Parent())
        if (const auto* image = up->GetComponent<engine::Image>())
            if (image->Sprite() == "panel" || image->Sprite() == "window_frame") return up;
    return nullptr;
}

TEST(HeadingMarginTest, EveryHeadingKeepsItsInsetFromThePanelEdge) {
    Testing::ScreensWorld world;
    world.Load();
    Testing::StartAGameUnderWay(world);
    int checked = 0;
    Testing::ForEachOpenWindow(world, [&](const std::string& window) {
        for (engine::Text* text : world.app->FindObjectsOfType<engine::Text>(false)) {
            if (!IsHeading(*text) || text->PlainText().empty()) continue;
            const engine::GameObject* panel = PanelUnder(text->GameObject());
            if (panel == nullptr) continue;
            const auto* panelRect = panel->GetComponent<engine::RectTransform>();
            const engine::Rect outer = panelRect->ScreenRect();
            const engine::Rect inner = text->GameObject().GetComponent<engine::RectTransform>()->ScreenRect();
            const float pixelsPerUnit = outer.width / panelRect->GetRect().width;
            EXPECT_GE(inner.x - outer.x, Scenes::Look::HeadingInset * pixelsPerUnit - 0.5f)
                << window << ": " << text->GameObject().Name() << " \"" << text->PlainText() << "\" on "
                << panel->Name();
            ++checked;
        }
    });
    EXPECT_GT(checked, 5);
}

}  // namespace
}  // namespace Game
