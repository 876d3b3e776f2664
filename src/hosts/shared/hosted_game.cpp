/*
 * Builds the running game around one scene host and turns content errors into a message, while
 * other errors keep travelling up. Begin and RunTellingContentErrors share ContentProblem, which
 * does that sorting.
 */
#include "hosts/shared/hosted_game.h"

#include <ostream>

#include "production/catalogue_error.h"
#include "scenes/scene_content_error.h"
#include "scenes/splash_scene.h"

namespace Game::Hosts {
namespace {

GameSceneSettings WithHost(GameSceneSettings settings, Scenes::SceneHost& host) {
    settings.Host = &host;
    return settings;
}

std::optional<std::string> ContentProblem(const std::function<void()>& body) {
    try {
        body();
    } catch (const CatalogueError& failure) {
        return std::string("the game's content cannot be used: ") + failure.what();
    } catch (const Scenes::SceneContentError& failure) {
        return std::string("the scene's content cannot be used: ") + failure.what();
    }
    return std::nullopt;
}

}  // namespace

// The settings carry a pointer to _host and _step refers to both other members, so the declaration
// order _host, _app, _step must stay.
HostedGame::HostedGame(Platform::Services& services, engine::Screen screen, GameSceneSettings settings)
    : _host(screen), _app(services, Scenes::GameScenes(WithHost(std::move(settings), _host))), _step(_app, _host) {
    _host.Attach(_app);
}

std::optional<std::string> HostedGame::Begin() {
    return ContentProblem([this] {
        _app.LoadScene(Scenes::SplashSceneNumber);
        // Applied inside the wrapped body, so a content error thrown here also comes back as a
        // line.
        _app.ApplyPending();
    });
}

std::optional<int> RunTellingContentErrors(engine::Application& app, std::ostream& err,
                                           const std::function<void()>& body) {
    std::optional<std::string> problem;
    try {
        problem = ContentProblem(body);
    } catch (...) {
        // A failure while quitting is swallowed so that the rethrow below passes on the first
        // error.
        try {
            app.Quit();
        } catch (...) {
        }
        throw;
    }
    if (!problem) return std::nullopt;
    err << "chainworks: " << *problem << "\n";
    return 1;
}

}  // namespace Game::Hosts
