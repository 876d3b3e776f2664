#pragma once

namespace engine {
class Application;
}

namespace Game::Scenes {

// The services that live for the whole run, each a shared instance on its own object kept
// across scene loads. The splash scene creates them; a game started straight in the game scene
// (tests, the simulator) gets them from the game scene's first load. Those that are alive
// already (the reload after a prestige reset) are kept, so calling this again changes nothing.
void CreateRunLongServices(engine::Application& app);

}  // namespace Game::Scenes
