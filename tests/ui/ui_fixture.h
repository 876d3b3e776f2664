#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "support/fake_services.h"
#include "ui/window_animation.h"

namespace UiTesting {

using Log = std::vector<std::string>;

// An application with a canvas, a frame loop in small steps and an event log.
class UiTest : public ::testing::Test {
protected:
    static constexpr float Step = 0.005f;

    // Frames of `Step` covering `seconds`.
    void RunFor(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / Step));
        for (int i = 0; i < frames; ++i) app.Frame(Step);
    }
    // A view under the canvas with a rectangle of the given height.
    engine::GameObject& View(const std::string& name, engine::GameObject* parent = nullptr, float height = 300.0f) {
        engine::GameObject& object = (parent != nullptr ? *parent : canvas).CreateChild(name);
        object.AddComponent<engine::RectTransform>(
            engine::RectTransform::Layout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {500.0f, height}});
        return object;
    }
    engine::Button* ButtonOn(engine::GameObject& parent, const std::string& name) {
        return View(name, &parent, 80.0f).AddComponent<engine::Button>();
    }
    // Writes "<tag>.<Event>" for the four events of an animation.
    void Record(QuelLibrary::UI::IWindowAnimation& animation, const std::string& tag) {
        _subscriptions.push_back(animation.Opening.Subscribe([this, tag] { log.push_back(tag + ".Opening"); }));
        _subscriptions.push_back(animation.Opened.Subscribe([this, tag] { log.push_back(tag + ".Opened"); }));
        _subscriptions.push_back(animation.Closing.Subscribe([this, tag] { log.push_back(tag + ".Closing"); }));
        _subscriptions.push_back(animation.Closed.Subscribe([this, tag] { log.push_back(tag + ".Closed"); }));
    }

    Game::Testing::FakeServices fakes;
    engine::Application app{fakes.Services()};
    engine::GameObject& canvas = [this]() -> engine::GameObject& {
        auto& object = app.CreateObject("Canvas");
        object.AddComponent<engine::Canvas>();
        return object;
    }();
    Log log;

private:
    std::vector<Game::Subscription> _subscriptions;
};

// Expects `call` to throw std::invalid_argument whose message names `object`.
template <typename Call>
void ExpectSceneError(Call call, const std::string& object) {
    try {
        call();
        ADD_FAILURE() << "expected a scene error naming '" << object << "'";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("'" + object + "'"), std::string::npos) << error.what();
    }
}

}  // namespace UiTesting
