#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "app/game_scene.h"
#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/widgets/rect_transform.h"
#include "platform/directory_assets.h"
#include "scenes/game_screens.h"
#include "scenes/scene_host.h"
#include "scenes/splash_scene.h"
#include "support/content_dir.h"
#include "support/fake_services.h"
#include "simulation/scene_players.h"

namespace Game::Testing {

// The game scene with every screen, over fake platform services and the shipped content, on a
// 1080 x 1920 screen. Taps go through the host's real pointer path.
struct ScreensWorld {
    FakeServices fake;
    Platform::DirectoryAssets assets{ContentDir()};
    Platform::Services services;
    Scenes::SceneHost host{engine::Screen{}};
    std::unique_ptr<engine::Application> app;

    static constexpr float FrameTime = 1.0f / 60.0f;

    // The reference screen unless told otherwise (a desktop window's 540 x 960).
    explicit ScreensWorld(engine::Screen screen = {}) : host(screen) {
        services = fake.Services();
        services.assets = &assets;
    }

    // Turns on the model-call autoplayer for the loads that follow.
    bool modelAutoplay = false;

    GameScene& Load() {
        GameSceneSettings settings;
        settings.AutoSaveIntervalSeconds = 0.0;
        settings.Host = &host;
        if (modelAutoplay) Simulation::LetTheAutoplayerPlay(settings, false);
        app = std::make_unique<engine::Application>(
            services, std::map<int, engine::SceneBuilder>{
                          {GameScene::SceneNumber, GameScene::Builder(Scenes::WireGameScene(settings))}});
        host.Attach(*app);
        app->LoadScene(GameScene::SceneNumber);
        app->ApplyPending();
        return Scene();
    }
    GameScene& Scene() const { return *GameScene::Find(*app); }
    Scenes::GameScreens& Screens() const { return *Scene().Screens(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            host.BeginFrame();
            host.Route();
            app->Frame(FrameTime);
        }
    }
    // Long enough for any window animation to finish.
    void Settle() { Frames(90); }

    // The saved game loaded again, as a start of the game `away` later (the running time since
    // the application started does not move, so the start-up's daily offer may pop up).
    void Restart(std::chrono::seconds away = std::chrono::seconds(0)) {
        fake.clock.Set(fake.clock.Now() + away);
        app->LoadScene(GameScene::SceneNumber);
        app->ApplyPending();
        Settle();
    }
    // Closes the open windows that have a close button, the top one first, until none is left
    // (closing a start-up offer brings up the next).
    void CloseOpenWindows() {
        for (int round = 0; round < 8; ++round) {
            engine::GameObject* open = nullptr;
            engine::GameObject& layer = *Screens().windows;
            for (std::size_t i = layer.ChildCount(); i-- > 0 && open == nullptr;)
                if (layer.Child(i).ActiveSelf()) open = Find("CloseButton", &layer.Child(i));
            if (open == nullptr) return;
            Tap(*open);
        }
    }

    // The first live object of that name under `root` (the whole scene when null), or null.
    engine::GameObject* Find(const std::string& name, engine::GameObject* root = nullptr) const {
        if (root == nullptr) return app->FindObject(name);
        if (root->Name() == name && !root->IsDestroyed()) return root;
        for (std::size_t i = 0; i < root->ChildCount(); ++i)
            if (engine::GameObject* found = Find(name, &root->Child(i))) return found;
        return nullptr;
    }
    // A finger's tap at the centre of the object's rectangle, then time for what it starts.
    void Tap(engine::GameObject& object) {
        const engine::Rect rect = object.GetComponent<engine::RectTransform>()->ScreenRect();
        host.QueueTap({rect.x + rect.width / 2, rect.y + rect.height / 2});
        while (!host.Idle()) Frames(1);
        Settle();
    }
};

}  // namespace Game::Testing
