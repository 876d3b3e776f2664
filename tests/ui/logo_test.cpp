/*
 * Steps a logo scene in frames of 0.01 s and compares the image's alpha with the time run, up to
 * the change to scene 1.
 */
#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/widgets/image.h"
#include "support/fake_services.h"
#include "ui/logo.h"

namespace {

class LogoTest : public ::testing::Test {
protected:
    Game::Testing::FakeServices fakes;
    // Filled in by the builder of scene 0, so it is null until that scene has been loaded.
    engine::Image* logo = nullptr;
    engine::Application app{fakes.Services(), {
        {0, [this](engine::Scene& scene) {
             auto& object = scene.CreateObject("Logo");
             logo = object.AddComponent<engine::Image>("logo");
             object.AddComponent<QuelLibrary::UI::Logo>(logo, 1.0f);
         }},
        {1, [](engine::Scene& scene) { scene.CreateObject("Game"); }},
    }};
    void RunFor(float seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.49 s gives 49 frames even if the product falls
        // just short.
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
    // This reaches 2.49 s, just before the fade-out ends at 2.5 s; the next 0.02 s crosses it.
    RunFor(0.49f);
    EXPECT_EQ(0, app.SceneNumber());
    RunFor(0.02f);
    EXPECT_EQ(1, app.SceneNumber());
    EXPECT_NE(nullptr, app.FindObject("Game"));
}

}  // namespace
