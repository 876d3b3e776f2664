/*
 * Runs a logo scene on a simulated clock until it hands over to the next scene, and checks a few
 * helpers for transforms, colours and lists. The logo test builds an application with two scenes,
 * steps it in frames of 0.01 s and reads the image's alpha between steps. The helper test works on
 * plain objects and needs no frames.
 */
#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/widgets/image.h"
#include "support/fake_services.h"
#include "ui/extension.h"
#include "ui/logo.h"

namespace {

class LogoTest : public ::testing::Test {
protected:
    Game::Testing::FakeServices fakes;
    engine::Image* logo = nullptr;
    // Members are initialised in declaration order, so fakes and logo come first: app takes its
    // services from fakes, and the builder of scene 0 writes logo.
    engine::Application app{fakes.Services(), {
        {0, [this](engine::Scene& scene) {
             auto& object = scene.CreateObject("Logo");
             logo = object.AddComponent<engine::Image>("logo");
             object.AddComponent<Game::Logo>(logo, 1.0f);
         }},
        {1, [](engine::Scene& scene) { scene.CreateObject("Game"); }},
    }};
    void RunFor(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame, so 0.49 s gives 49 frames even
        // if the product lands just below 49.
        for (int i = 0; i < static_cast<int>(seconds * 100.0f + 0.5f); ++i) app.Frame(0.01f);
    }
};

TEST_F(LogoTest, FadesInAfterHalfASecondThenOutThenLoadsTheGameScene) {
    app.LoadScene(0);
    app.ApplyPending();
    EXPECT_FLOAT_EQ(0.0f, logo->Alpha());
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(0.0f, logo->Alpha());
    RunFor(0.5f);
    EXPECT_NEAR(0.5f, logo->Alpha(), 1e-3f);  // linear
    RunFor(0.5f);
    EXPECT_NEAR(1.0f, logo->Alpha(), 1e-3f);
    RunFor(0.5f);
    EXPECT_NEAR(0.5f, logo->Alpha(), 1e-3f);
    // This reaches 2.49 s, just short of the end: 0.5 s of waiting, 1 s of fading in and 1 s of
    // fading out.
    RunFor(0.49f);
    EXPECT_EQ(0, app.SceneNumber());
    RunFor(0.02f);
    EXPECT_EQ(1, app.SceneNumber());
    EXPECT_NE(nullptr, app.FindObject("Game"));
}

TEST(ExtensionTest, OneCoordinateSettersKeepTheOthersAndListDestroyEmptiesTheList) {
    Game::Testing::FakeServices fakes;
    engine::Application app{fakes.Services()};
    auto& parent = app.CreateObject("Parent");
    parent.AddComponent<engine::Transform>(engine::Vector3{10, 20, 30}, engine::Vector3{2, 2, 2});
    auto& child = parent.CreateChild("Child");
    auto* transform = child.AddComponent<engine::Transform>(engine::Vector3{1, 2, 3});
    using QuelLibrary::Common::WidgetExtension;
    WidgetExtension::SetLocalY(*transform, 5);
    EXPECT_EQ((engine::Vector3{1, 5, 3}), transform->LocalPosition());
    WidgetExtension::SetX(*transform, 0);  // world x 0 is local x -5 under the scaled parent
    EXPECT_EQ((engine::Vector3{-5, 5, 3}), transform->LocalPosition());
    // World y is 20 + 2 * 5 = 30, so setting x left it alone.
    EXPECT_FLOAT_EQ(30.0f, transform->Position().y);
    auto* image = child.AddComponent<engine::Image>("x", engine::Color{0.1f, 0.2f, 0.3f, 1});
    WidgetExtension::SetAlpha(*image, 0.4f);
    EXPECT_EQ((engine::Color{0.1f, 0.2f, 0.3f, 0.4f}), image->GetColor());

    std::vector<engine::Image*> entries{image, parent.CreateChild("Other").AddComponent<engine::Image>("y")};
    QuelLibrary::Common::ListExtension::Destroy(entries);
    EXPECT_TRUE(entries.empty());
    app.ApplyPending();
    EXPECT_EQ(0u, parent.ChildCount());
}

}  // namespace
