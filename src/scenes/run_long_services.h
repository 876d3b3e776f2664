#pragma once

#include "engine/component.h"
#include "rewards/purchase_processor.h"

namespace engine {
class Application;
}

namespace Game::Scenes {

// The run's purchase processor, on its own object kept across scene loads: a purchase the
// store completes while the game scene reloads (a prestige reset) is credited to the next one.
class PurchaseProcessorHost final : public engine::Component {
public:
    PurchaseProcessor& Processor() { return _processor; }
    // The processor of a running application, or null before the run-long services exist.
    static PurchaseProcessor* Find(const engine::Application& app);

private:
    PurchaseProcessor _processor;
};

// The services that live for the whole run, each a shared instance on its own object kept
// across scene loads. The splash scene creates them; a game started straight in the game scene
// (tests, the simulator) gets them from the game scene's first load. Those that are alive
// already (the reload after a prestige reset) are kept, so calling this again changes nothing.
void CreateRunLongServices(engine::Application& app);

}  // namespace Game::Scenes
