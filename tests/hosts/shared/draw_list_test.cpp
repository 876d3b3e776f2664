/*
 * Checks the list of draw items that a host builds from a live scene: their order, pixel
 * rectangles, opacity, scale, clip and fingerprint. The fixture builds one scene in its
 * constructor and keeps pointers to the components that the tests alter. A test changes the scene,
 * calls Collect with the screen size and then reads Items or Fingerprint, so a change shows up
 * only after the next Collect. Expected rectangles are in pixels, with layout units halved by the
 * canvas scale on this 540 x 960 screen.
 */
#include "hosts/shared/draw_list.h"

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/camera/camera.h"
#include "engine/game_object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "support/fake_services.h"

namespace Game::Hosts {
namespace {

using engine::RectTransform;

// A small scene: a camera over two world sprites, and a canvas with a panel, a faded group
// holding a label and an icon, and a hidden subtree.
class DrawListTest : public ::testing::Test {
protected:
    // Front is created before Back but has the higher sorting order (5 against -1), so creation
    // order alone would give the wrong drawing order.
    DrawListTest() {
        auto& cameraObject = app.CreateObject("Camera");
        cameraObject.AddComponent<engine::Transform>(engine::Vector3{0, 0, -10});
        cameraObject.AddComponent<engine::Camera>(screen, 5.0f);
        auto& front = app.CreateObject("Front");
        front.AddComponent<engine::Transform>(engine::Vector3{1, 1, 0});
        frontSprite = front.AddComponent<engine::SpriteRenderer>("building_wood", engine::Color::White(), 5);
        auto& back = app.CreateObject("Back");
        back.AddComponent<engine::Transform>(engine::Vector3{0, 0, 0}, engine::Vector3{10, 10, 1});
        back.AddComponent<engine::SpriteRenderer>("map_ground", engine::Color::White(), -1);

        auto& canvas = app.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>(engine::Vector2{540, 960});
        canvas.AddComponent<RectTransform>(RectTransform::Stretch());
        auto& panel = canvas.CreateChild("Panel");
        // As wide as the canvas, along its bottom edge and 200 layout units high, which comes to
        // 100 pixels.
        panel.AddComponent<RectTransform>(RectTransform::Layout{{0, 0}, {1, 0}, {0.5f, 0}, {}, {0, 200}});
        panel.AddComponent<engine::Image>("panel");
        auto& faded = panel.CreateChild("Faded");
        faded.AddComponent<RectTransform>(RectTransform::Stretch());
        group = faded.AddComponent<engine::CanvasGroup>(0.5f);
        auto& label = faded.CreateChild("Label");
        label.AddComponent<RectTransform>(RectTransform::Stretch());
        text = label.AddComponent<engine::Text>("Coins", engine::Color{1, 1, 1, 0.8f});
        auto& icon = faded.CreateChild("Icon");
        icon.AddComponent<RectTransform>(RectTransform::Layout{{0, 0}, {0, 0}, {0, 0}, {}, {100, 100}});
        fill = icon.AddComponent<engine::Image>("coins");
        hidden = &canvas.CreateChild("Hidden");
        hidden->AddComponent<RectTransform>(RectTransform::Stretch());
        hidden->AddComponent<engine::Image>("window_frame");
        hidden->CreateChild("Inside").AddComponent<engine::Image>("close");
        // Switching off the parent is enough to hide Inside too, which stays active itself.
        hidden->SetActive(false);
    }

    // Gives the collected items as names in drawing order, so a whole list can be compared at
    // once. A graphic that is neither an Image nor a SpriteRenderer is reported as "text".
    std::vector<std::string> Sprites() const {
        std::vector<std::string> names;
        for (const auto& item : list.Items()) {
            if (const auto* image = dynamic_cast<const engine::Image*>(item.graphic)) names.push_back(image->Sprite());
            else if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(item.graphic)) names.push_back(sprite->Sprite());
            else names.push_back("text");
        }
        return names;
    }

    // Members are initialised in the order they are declared: the application takes the services,
    // which come from the fakes, so these three must keep this order.
    Testing::FakeServices fakes;
    Platform::Services services = fakes.Services();
    engine::Application app{services};
    engine::Screen screen{540, 960, {0, 0, 540, 960}};
    // Set by the constructor to parts of the scene inside app; the fixture never deletes them.
    engine::SpriteRenderer* frontSprite = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Text* text = nullptr;
    engine::Image* fill = nullptr;
    engine::GameObject* hidden = nullptr;
    DrawList list;
};

TEST_F(DrawListTest, WorldBySortingOrderThenInterfaceDepthFirstSkippingHiddenSubtrees) {
    list.Collect(app, {540, 960});
    EXPECT_EQ(Sprites(), (std::vector<std::string>{"map_ground", "building_wood", "panel", "text", "coins"}));
    // Inside has an Image but no RectTransform. Depth first it would come after its parent, so
    // expecting "window_frame" last also means that Inside adds no item at the end.
    hidden->SetActive(true);
    list.Collect(app, {540, 960});
    EXPECT_EQ(Sprites().back(), "window_frame") << "a later sibling draws on top";
}

TEST_F(DrawListTest, WorldSpritesGoThroughTheCameraAndGroupsMultiplyTheirOpacity) {
    list.Collect(app, {540, 960});
    // The indices follow the order checked in the test above: 0 ground, 1 building, 2 panel, 3
    // label, 4 icon.
    const auto& items = list.Items();
    // The camera shows 10 units of height around (0, 0): 96 px a unit.
    const engine::Rect building = items[1].rect;
    EXPECT_FLOAT_EQ(building.width, 96.0f);
    // The sprite is one unit wide and centred on x = 1, so its left edge lies half a unit right of
    // the screen's middle: 270 + 48 = 318. The same holds for y: 480 + 48 = 528.
    EXPECT_FLOAT_EQ(building.x, 270.0f + 96.0f * 0.5f);
    EXPECT_FLOAT_EQ(building.y, 480.0f + 96.0f * 0.5f);
    EXPECT_FLOAT_EQ(items[3].color.a, 0.4f) << "the label's 0.8 times the group's 0.5";
    EXPECT_FLOAT_EQ(items[2].rect.height, 100.0f) << "200 layout units at the canvas scale of one half";
    EXPECT_FLOAT_EQ(items[3].scale, 0.5f);
    // At zero the label and the icon both leave the list, while the panel stays because it is the
    // group's parent and not inside it.
    group->SetAlpha(0.0f);
    list.Collect(app, {540, 960});
    EXPECT_EQ(Sprites(), (std::vector<std::string>{"map_ground", "building_wood", "panel"})) << "a clear group draws nothing";
}

TEST_F(DrawListTest, WhatLiesInAScrollViewIsClippedToItsViewport) {
    auto& canvas = *app.FindObject("Canvas");
    auto& view = canvas.CreateChild("List");
    // Position (0, 400) and size 600 x 400 in layout units become the pixel rectangle (0, 200,
    // 300, 200) expected below.
    view.AddComponent<RectTransform>(RectTransform::Layout{{0, 0}, {0, 0}, {0, 0}, {0, 400}, {600, 400}});
    auto& content = view.CreateChild("Content");
    // Three times as high as the view, so the row stretched over it reaches past the viewport and
    // its own rectangle cannot be mistaken for the clip.
    auto* contentRect = content.AddComponent<RectTransform>(RectTransform::Layout{{0, 1}, {0, 1}, {0, 1}, {}, {600, 1200}});
    view.AddComponent<engine::ScrollRect>(contentRect);
    auto& row = content.CreateChild("Row");
    row.AddComponent<RectTransform>(RectTransform::Stretch());
    row.AddComponent<engine::Image>("panel");
    list.Collect(app, {540, 960});
    // The row is the last item because List is the canvas's newest child and Hidden is switched
    // off.
    const DrawItem& last = list.Items().back();
    ASSERT_TRUE(last.clip.has_value());
    EXPECT_EQ(*last.clip, (engine::Rect{0, 200, 300, 200})) << "the viewport, in pixels";
    EXPECT_FALSE(list.Items().front().clip.has_value());
}

TEST_F(DrawListTest, TheFingerprintChangesWithWhatIsDrawnAndOnlyThen) {
    list.Collect(app, {540, 960});
    const auto first = list.Fingerprint();
    list.Collect(app, {540, 960});
    EXPECT_EQ(list.Fingerprint(), first) << "nothing changed, nothing to draw";
    // The lambdas have different types, so std::function lets them share one array. They run in
    // order on the same scene and their effects add up.
    const std::function<void()> changes[] = {
        [&] { text->SetText("Coins!"); },
        [&] { fill->SetFillAmount(0.5f); },
        [&] { fill->SetColor({1, 0, 0, 1}); },
        [&] { fill->GetMaterial().SetFloat("_Arc2", 90.0f); },
        [&] { frontSprite->GameObject().GetComponent<engine::Transform>()->SetLocalPosition({2, 1, 0}); },
        [&] { group->SetAlpha(0.6f); },
        [&] { fill->SetSprite("gems"); },
    };
    // Compared with the state just before and not with the first one, so a change that leaves the
    // fingerprint alone cannot hide behind an earlier change.
    auto previous = first;
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        list.Collect(app, {540, 960});
        EXPECT_NE(list.Fingerprint(), previous) << "change " << i;
        previous = list.Fingerprint();
    }
}

// The ring is drawn in steps of 3 degrees of its turn: a turn within a step draws the same
// pixels and is no new frame; crossing into the next step is.
TEST_F(DrawListTest, ARingTurningWithinOneStepOfItsPictureIsNoNewFrame) {
    fill->GetMaterial().SetFloat("_Arc2", 90.0f);
    list.Collect(app, {540, 960});
    const auto at90 = list.Fingerprint();
    // The cases fit rounding to the nearest step. 90 / 3 is step 30; 91.4 / 3 = 30.47 and 88.6 / 3
    // = 29.53 both round to 30, while 92 / 3 = 30.67 rounds to 31 and 87 is step 29. Cutting off
    // the fraction would put 88.6 in step 29 and fail.
    const struct {
        float open;
        bool same;
    } cases[] = {{90.5f, true}, {91.4f, true}, {88.6f, true}, {92.0f, false}, {87.0f, false}, {270.0f, false}};
    // Each angle replaces the one before and is compared with the fingerprint at 90, so the order
    // of the cases does not matter.
    for (const auto& turn : cases) {
        fill->GetMaterial().SetFloat("_Arc2", turn.open);
        list.Collect(app, {540, 960});
        EXPECT_EQ(list.Fingerprint() == at90, turn.same) << turn.open << " degrees open";
    }
}

}  // namespace
}  // namespace Game::Hosts
