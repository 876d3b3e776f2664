/*
 * Builds the game scene for tests, with real content files but fake files, clock and log. A test
 * may prepare a save or swap a service first, then calls Load, and afterwards reaches the running
 * game through Scene and Info.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/game_scene.h"
#include "engine/application.h"
#include "persistence/file_saved_game.h"
#include "persistence/saved_data_json.h"
#include "platform/directory_assets.h"
#include "scenes/splash_scene.h"
#include "support/content_dir.h"
#include "support/fake_services.h"

namespace Game::Testing {

// The game scene over fake platform services and the shipped catalogue.
struct AppWorld {
    FakeServices fake;
    Platform::DirectoryAssets assets{ContentDir()};
    Platform::Services services;
    // Declared last so that it is destroyed first, while the services and assets it uses still
    // exist.
    std::unique_ptr<engine::Application> app;

    AppWorld() {
        services = fake.Services();
        services.assets = &assets;
    }

    GameScene& Load(GameSceneSettings settings = {}) {
        app = std::make_unique<engine::Application>(
            services, std::map<int, engine::SceneBuilder>{
                          {GameScene::SceneNumber, GameScene::Builder(Scenes::WireGameScene(settings))}});
        app->LoadScene(GameScene::SceneNumber);
        // Carries out the scene change asked for above; Scene dereferences what it finds, so the
        // scene must be there by the next line.
        app->ApplyPending();
        return Scene();
    }
    GameScene& Scene() const { return *GameScene::Find(*app); }
    GameInfo& Info() const { return Scene().Info(); }

    // The record in the save file, read with the game's own store.
    Data::SavedData SavedFile() {
        // A fresh store reads the file itself, so the result shows what was written and not what
        // the running game holds.
        FileSavedGame store(fake.files, fake.log, fake.clock, GameInfo::SavedGameFileName);
        return store.Load();
    }
    bool HasSaveFile() const { return fake.files.Exists(fake.files.DataPath() + "/SavedGame.quel"); }
    void WriteSave(const Data::SavedData& data) {
        FileSavedGame store(fake.files, fake.log, fake.clock, GameInfo::SavedGameFileName);
        ASSERT_TRUE(store.TrySave(data));
    }
};

}  // namespace Game::Testing
