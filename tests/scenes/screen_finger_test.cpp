// What a finger can press, and the shape of every screen: touch-sized buttons inside the
// screen, and only sprites the art set lists.

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/sprite_renderer.h"
#include "scenes/look.h"
#include "scenes/screen_finger.h"
#include "scenes/screens_world.h"
#include "scenes/widgets.h"
#include "screens/map/factory_resource_window_creator.h"
#include "screens/resource_window/craft_resource_window.h"
#include "app/game_info.h"
#include "support/content_dir.h"
#include "ui/window_animation.h"

namespace Game::Testing {
namespace {

using Scenes::Reach;

class ScreenFingerTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Load();
        world.Settle();
    }
    Reach ReachOf(const std::string& name) {
        return Scenes::ScreenFinger(world.Screens(), world.host).CanPress(world.Find(name, world.Screens().canvas));
    }
    ScreensWorld world;
};

TEST_F(ScreenFingerTest, RefusesWhatAPlayerCouldNotPress) {
    // A button of its own in the middle of the screen, so nothing else of the scene (a tutorial
    // step that locks the bars) decides what it reads.
    Scenes::ButtonParts parts =
        Scenes::TextButton(*world.Screens().canvas, "ProbeButton", Scenes::At({0.5f, 0.5f}, {200, 140}));
    EXPECT_EQ(ReachOf("ProbeButton"), Reach::Unwired) << "nothing listens to its click yet";
    int clicks = 0;
    Subscription clicked = parts.button->OnClick.Subscribe([&] { ++clicks; });
    ASSERT_EQ(ReachOf("ProbeButton"), Reach::Ok);

    auto* rect = parts.object->GetComponent<engine::RectTransform>();
    const engine::Vector2 place = rect->AnchoredPosition();
    rect->SetAnchoredPosition({place.x + 2000.0f, place.y});
    EXPECT_EQ(ReachOf("ProbeButton"), Reach::OffScreen);
    rect->SetAnchoredPosition(place);

    // A panel laid over it later in the tree takes the tap.
    engine::Image& cover = Scenes::Panel(*world.Screens().canvas, "Cover", Scenes::Fill());
    EXPECT_EQ(ReachOf("ProbeButton"), Reach::Covered);
    Scenes::ScreenFinger finger(world.Screens(), world.host);
    EXPECT_FALSE(finger.Press("ProbeButton", world.Screens().canvas));
    ASSERT_EQ(finger.Faults().size(), 1u);
    EXPECT_NE(finger.Faults().front().find("covered"), std::string::npos) << finger.Faults().front();
    cover.GameObject().SetActive(false);

    parts.button->SetInteractable(false);
    EXPECT_EQ(ReachOf("ProbeButton"), Reach::Disabled);
    parts.button->SetInteractable(true);
    parts.object->SetActive(false);
    EXPECT_EQ(ReachOf("ProbeButton"), Reach::Hidden);
    parts.object->SetActive(true);
    EXPECT_EQ(ReachOf("NoSuchButton"), Reach::Missing);

    // What it can press goes through the real pointer path.
    EXPECT_TRUE(finger.Press("ProbeButton", world.Screens().canvas));
    while (!world.host.Idle()) world.Frames(1);
    EXPECT_EQ(clicks, 1);
}

// Every window opened in turn: each button on it (and on the HUD and bottom bar) is at least
// 120 reference units tall and lies inside the screen.
TEST_F(ScreenFingerTest, EveryButtonOfEveryScreenIsTouchSizedAndOnScreen) {
    auto check = [&](const std::string& where) {
        for (engine::Button* button : world.app->FindObjectsOfType<engine::Button>(false)) {
            const engine::GameObject& object = button->GameObject();
            const auto* rect = object.GetComponent<engine::RectTransform>();
            ASSERT_NE(rect, nullptr) << object.Name();
            const engine::Rect screen = rect->ScreenRect();
            EXPECT_GE(screen.height + 0.01f, 120.0f) << where << ": " << object.Name() << " is " << screen.height << " tall";
            // Rows of a scrolling list are brought on screen by scrolling it.
            bool inList = false;
            for (const engine::GameObject* node = &object; node != nullptr; node = node->Parent())
                inList = inList || node->GetComponent<engine::ScrollRect>() != nullptr;
            if (inList) continue;
            EXPECT_GE(screen.x, -0.5f) << where << ": " << object.Name();
            EXPECT_GE(screen.y, -0.5f) << where << ": " << object.Name();
            EXPECT_LE(screen.x + screen.width, 1080.5f) << where << ": " << object.Name();
            EXPECT_LE(screen.y + screen.height, 1920.5f) << where << ": " << object.Name();
        }
    };
    check("main screen");
    engine::GameObject& layer = *world.Screens().windows;
    for (std::size_t i = 0; i < layer.ChildCount(); ++i) {
        engine::GameObject& root = layer.Child(i);
        auto* animation = root.GetComponent<QuelLibrary::UI::IWindowAnimation>();
        if (animation == nullptr) continue;
        if (&root == &world.Screens().resourceWindow->GameObject())
            world.Scene().WindowCreator().OpenWindow(*world.Scene().Info().Factories().GetItem(1));
        else
            animation->Open();
        world.Settle();
        check(root.Name());
        animation->Close();
        world.Settle();
    }
}

TEST_F(ScreenFingerTest, EverySpriteTheSceneAndTheCatalogueNameIsInTheSpriteList) {
    std::ifstream file(ContentDir() + "/Scenes/Sprites.json");
    std::set<std::string> listed;
    const nlohmann::json sprites = nlohmann::json::parse(file);
    for (const auto& item : sprites.at("Sprites")) listed.insert(item.at("Name"));
    for (const engine::Image* image : world.app->FindObjectsOfType<engine::Image>())
        if (!image->Sprite().empty()) {
            EXPECT_TRUE(listed.contains(image->Sprite())) << image->GameObject().Name() << ": " << image->Sprite();
        }
    for (const engine::SpriteRenderer* sprite : world.app->FindObjectsOfType<engine::SpriteRenderer>())
        EXPECT_TRUE(listed.contains(sprite->Sprite())) << sprite->GameObject().Name() << ": " << sprite->Sprite();
    for (const auto& config : world.Scene().Scope().Configs()) EXPECT_TRUE(listed.contains(config.Icon())) << config.Icon();
}

}  // namespace
}  // namespace Game::Testing
