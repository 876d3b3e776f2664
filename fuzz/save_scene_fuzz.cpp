// Plays every record that the save's checks accept: the record is saved, the game scene is
// built from it and runs a few frames (with the autoplayer buying, selling and researching),
// saves, reloads and plays on. A record that validation accepts but the game cannot play (an
// error, a save it then refuses, a sanitizer finding) is a crash here.
#include "app/game_info.h"
#include "app/game_scene.h"
#include "engine/application.h"
#include "persistence/file_saved_game.h"
#include "persistence/save_codec.h"
#include "platform/data_path.h"
#include "platform/directory_assets.h"
#include "scenes/splash_scene.h"
#include "simulation/scene_players.h"

#include "support/fake_services.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

namespace {

const Game::Platform::DirectoryAssets& Content() {
    static const Game::Platform::DirectoryAssets assets(Game::Platform::DefaultContentPath());
    return assets;
}

void PlayFrames(engine::Application& app, int frames) {
    for (int frame = 0; frame < frames; ++frame) app.Frame(0.5f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The JSON itself rather than the stored text: cipher text that deciphers to a record is
    // out of a fuzzer's reach.
    const Game::DecodedSave decoded =
        Game::ReadSavedDataJson(std::string(reinterpret_cast<const char*>(data), size));
    if (!decoded.Record) return 0;

    Game::Testing::FakeServices fake;
    Game::Platform::Services services = fake.Services();
    services.assets = const_cast<Game::Platform::DirectoryAssets*>(&Content());
    {
        Game::FileSavedGame store(fake.files, fake.log, fake.clock, Game::GameInfo::SavedGameFileName);
        if (!store.TrySave(*decoded.Record)) std::abort();  // an accepted record is always saved
    }

    Game::GameSceneSettings settings;
    settings.AutoSaveIntervalSeconds = 0.0;
    Game::Simulation::LetTheAutoplayerPlay(settings, false);
    engine::Application app(services, std::map<int, engine::SceneBuilder>{
                                          {Game::GameScene::SceneNumber,
                                           Game::GameScene::Builder(Game::Scenes::WireGameScene(settings))}});
    app.LoadScene(Game::GameScene::SceneNumber);
    app.ApplyPending();
    PlayFrames(app, 20);

    Game::GameScene* scene = Game::GameScene::Find(app);
    if (scene == nullptr) std::abort();
    scene->Info().SaveData();
    if (scene->Info().LastSaveProblem() && !scene->Info().PrestigeResetWritten()) std::abort();

    app.LoadScene(Game::GameScene::SceneNumber);
    app.ApplyPending();
    PlayFrames(app, 5);
    app.Quit();
    if (Game::GameScene* reloaded = Game::GameScene::Find(app); reloaded && reloaded->Info().LastSaveProblem() &&
                                                               !reloaded->Info().PrestigeResetWritten())
        std::abort();
    return 0;
}
