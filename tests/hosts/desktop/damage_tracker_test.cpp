/*
 * Checks which parts of a window have to be redrawn from one frame to the next. A draw list is
 * collected from two overlapping sprites and handed to the tracker with a box for each item, and
 * the tracker compares it with what it was given the time before. Its answer is either a full
 * redraw or a list of regions. Because the tracker remembers the last frame, the order of the
 * updates within a test is part of what it checks.
 */
#include "hosts/desktop/damage_tracker.h"

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/camera/camera.h"
#include "engine/game_object.h"
#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/transform.h"
#include "support/fake_services.h"

namespace Game::Desktop {
namespace {

using Hosts::DrawList;

TEST(MergeRegions, JoinsOverlapsAndCloseNeighboursAndKeepsDistantPartsApart) {
    struct Case {
        std::vector<SDL_Rect> regions;
        std::size_t expected;
    };
    const Case cases[] = {
        {{{0, 0, 10, 10}, {5, 5, 10, 10}}, 1},      // overlapping
        {{{0, 0, 10, 10}, {10, 0, 10, 10}}, 1},     // side by side: one box wastes nothing
        {{{0, 0, 10, 10}, {300, 300, 10, 10}}, 2},  // far apart
        {{{0, 0, 0, 10}, {5, 5, 10, 10}}, 1},       // an empty one is dropped
    };
    for (const Case& c : cases) {
        const auto merged = MergeRegions(c.regions);
        EXPECT_EQ(merged.size(), c.expected);
        // Every pair of merged regions is compared. Boxes that only share an edge do not count as
        // intersecting.
        for (std::size_t i = 0; i < merged.size(); ++i)
            for (std::size_t j = i + 1; j < merged.size(); ++j)
                EXPECT_FALSE(SDL_HasIntersection(&merged[i], &merged[j])) << "no part is drawn twice";
    }
}

// Two world sprites: what changes, and what covers what.
class DamageTrackerTest : public ::testing::Test {
protected:
    // Both sprites stand at the origin, so their sorting orders alone decide the stack: b, with 2,
    // is drawn over a, with 1.
    DamageTrackerTest() {
        auto& cameraObject = app.CreateObject("Camera");
        cameraObject.AddComponent<engine::Transform>(engine::Vector3{0, 0, -10});
        cameraObject.AddComponent<engine::Camera>(screen, 5.0f);
        a = Sprite("a", 1);
        b = Sprite("b", 2);
    }
    engine::SpriteRenderer* Sprite(const std::string& name, int order) {
        auto& object = app.CreateObject(name);
        object.AddComponent<engine::Transform>();
        return object.AddComponent<engine::SpriteRenderer>(name, engine::Color::White(), order);
    }
    // The boxes are written by hand, so the expected damage does not depend on the camera or on
    // image sizes. Box i belongs to item i of the list, and the two boxes overlap between 20 and
    // 50 on both axes.
    DamageTracker::Damage Update() {
        list.Collect(app, {540, 960});
        // Each item's bounds by its sprite: a at the top left, b further down.
        std::vector<SDL_Rect> bounds;
        for (const DrawItem& item : list.Items())
            bounds.push_back(item.graphic == a ? SDL_Rect{0, 0, 50, 50} : SDL_Rect{20, 20, 50, 50});
        return tracker.Update(list.Items(), bounds, area);
    }

    engine::Screen screen{540, 960, {0, 0, 540, 960}};
    Testing::FakeServices fakes;
    // Declared before the application, which is built from it.
    Platform::Services services = fakes.Services();
    engine::Application app{services};
    engine::SpriteRenderer* a = nullptr;
    engine::SpriteRenderer* b = nullptr;
    DrawList list;
    DamageTracker tracker;
    const SDL_Rect area{0, 0, 540, 960};
};

TEST_F(DamageTrackerTest, AChangedItemDamagesItsBoundsAndNothingElse) {
    EXPECT_TRUE(Update().full) << "the first frame";
    const auto same = Update();
    EXPECT_FALSE(same.full);
    EXPECT_TRUE(same.regions.empty());
    a->SetColor({1, 0, 0, 1});
    const auto changed = Update();
    ASSERT_FALSE(changed.full);
    // Stops the test here if the count is wrong, as the next check reads the first region.
    ASSERT_EQ(changed.regions.size(), 1u);
    const SDL_Rect whereA{0, 0, 50, 50};
    EXPECT_TRUE(SDL_RectEquals(&changed.regions[0], &whereA)) << "only a's square";
    // The hidden sprite drops out of the list, so its region can only come from the box remembered
    // from the frame before.
    b->GameObject().SetActive(false);
    const auto gone = Update();
    ASSERT_EQ(gone.regions.size(), 1u) << "a hidden item damages where it was";
    const SDL_Rect whereB{20, 20, 50, 50};
    EXPECT_TRUE(SDL_RectEquals(&gone.regions[0], &whereB));
    // Forgets the remembered frame, so the next update is a full one, like the first.
    tracker.Reset();
    EXPECT_TRUE(Update().full);
}

TEST_F(DamageTrackerTest, AnItemHiddenUnderAnOpaquePartFrameAfterFrameDamagesNothing) {
    // Works like the fixture's update but also passes one flag per item, 1 where the item lies
    // hidden under something opaque. Only a is ever marked.
    const auto covering = [&](bool aCovered) {
        list.Collect(app, {540, 960});
        std::vector<SDL_Rect> bounds;
        std::vector<char> covered;
        for (const DrawItem& item : list.Items()) {
            bounds.push_back(item.graphic == a ? SDL_Rect{0, 0, 50, 50} : SDL_Rect{20, 20, 50, 50});
            covered.push_back(item.graphic == a && aCovered ? 1 : 0);
        }
        return tracker.Update(list.Items(), bounds, area, covered);
    };
    // Sets the frame to compare with: a is in view. Its result is a full redraw and is not
    // checked.
    covering(false);
    a->SetColor({1, 0, 0, 1});
    EXPECT_EQ(covering(true).regions.size(), 1u) << "covered now, but not in the frame before";
    // The colour changes before each later update, so an empty answer can only come from the
    // covering and not from a lack of change.
    a->SetColor({0, 1, 0, 1});
    const auto hidden = covering(true);
    EXPECT_FALSE(hidden.full);
    EXPECT_TRUE(hidden.regions.empty()) << "covered in both frames";
    a->SetColor({0, 0, 1, 1});
    EXPECT_EQ(covering(false).regions.size(), 1u) << "uncovered again";
}

TEST_F(DamageTrackerTest, ItemsChangingPlacesInTheStackRedrawEverything) {
    Update();
    // Lifts a from 1 to 3, above b at 2, which turns the order a, b into b, a.
    a->SetSortingOrder(3);
    EXPECT_TRUE(Update().full);
    // The new order is now the remembered one, so the full redraw happens once.
    EXPECT_FALSE(Update().full);
}

}  // namespace
}  // namespace Game::Desktop
