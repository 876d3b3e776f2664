/*
 * Pairs the buildings found under the map object with the game's resources by position. Init
 * collects the renderers, numbers them from 1, and gives each its consumption record and research;
 * the renderer then finds its own factory through the record's id.
 */
#include "screens/map/resource_map.h"

#include "production/factory_resource_collection.h"
#include "research/research_resource_collection.h"
#include "engine/game_object.h"
#include "production/consumption_resource.h"
#include "screens/map/resource_factory_renderer.h"
#include "ui/required.h"

namespace Game::UI {

namespace {
// Visits an object before its children, and children in order. This order decides the ids, so
// moving or inserting a building in the scene shifts the resource of those after it.
void Collect(engine::GameObject& object, std::vector<ResourceFactoryRenderer*>& out) {
    for (ResourceFactoryRenderer* renderer : object.GetComponents<ResourceFactoryRenderer>()) out.push_back(renderer);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), out);
}
}  // namespace

void ResourceMap::Awake() { QuelLibrary::UI::Required(_map, *this, "ResourceMap", "map object"); }

void ResourceMap::Init(FactoryResourceCollection& factories, ResearchResourceCollection& researches,
                       const std::vector<std::unique_ptr<ConsumptionResource>>& consumptionResourceCollection) {
    std::vector<ResourceFactoryRenderer*> renderers;
    Collect(*_map, renderers);
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        const int id = static_cast<int>(i) + 1;
        ConsumptionResource* consumption = nullptr;
        for (const auto& candidate : consumptionResourceCollection)
            if (candidate->Id() == id) {
                consumption = candidate.get();
                break;
            }
        ResourceFactoryRenderer& renderer = *renderers[i];
        if (consumption == nullptr) {
            // Hides the parent, the same object the renderer treats as its plot. Init is skipped,
            // so this building never gets a factory.
            engine::GameObject* plot = renderer.GameObject().Parent();
            (plot != nullptr ? *plot : renderer.GameObject()).SetActive(false);
            continue;
        }
        // The research may be null; the renderer then takes the building as not held back by
        // research.
        renderer.Init(factories, *consumption, researches.GetItem(id));
    }
}

}  // namespace Game::UI
