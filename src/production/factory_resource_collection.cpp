/*
 * Creates one factory per stock, and an index from each ingredient to the factories that use it.
 * The constructor works in two passes: the first builds recipes and factories, the second walks
 * the finished map to fill _consumers, which ConsumersOf reads. Factories and recipe lines refer
 * to the stocks in `resources`, so that collection must outlive this one.
 */
#include "production/factory_resource_collection.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "production/saved_records_by_id.h"

namespace Game {

namespace {

RecipeResourceProduction BuildRecipe(const Data::CraftResourceConfig& config,
                                     const CraftResourceCollection& resources) {
    std::vector<Data::RecipeComponentData> lines;
    lines.reserve(config.Recipe().size());
    for (const auto& line : config.Recipe()) {
        CraftResource* ingredient = resources.GetItem(line.Id);
        if (ingredient == nullptr)
            throw std::invalid_argument("The recipe of resource " + std::to_string(config.Id()) +
                                        " names resource " + std::to_string(line.Id) +
                                        ", which is not in the catalogue");
        lines.emplace_back(*ingredient, line.Count);
    }
    return RecipeResourceProduction(std::move(lines));
}

}  // namespace

FactoryResourceCollection::FactoryResourceCollection(
    const Data::FactoryResourceCollectionSavedData& savedData, CraftResourceCollection& resources,
    Platform::IRandom& random) {
    const SavedRecordsById<Data::FactoryResourceSavedData> saved(savedData.FactoryCollection);
    for (CraftResource& resource : resources) {
        const int id = resource.Config().Id();
        // A factory above level 0 tries to take ingredients as soon as it is built, so when two
        // need the same scarce stock, the one with the lower id gets the first try.
        _factoriesCollection.emplace(id, std::make_unique<FactoryResource>(
                                             resource, BuildRecipe(resource.Config(), resources),
                                             saved.Find(id), random));
    }
    // Consumers are listed in ascending id, each once, with the count of its first line naming
    // the resource; recipes never change, so the index is built once here.
    for (FactoryResource& consumer : *this) {
        for (auto line = consumer.Recipe().begin(); line != consumer.Recipe().end(); ++line) {
            // Searches only the lines before the current one. If a recipe lists resource 2 with
            // count 3, then resource 5, then resource 2 with count 4, the third line is skipped
            // and resource 2 keeps the count 3.
            const bool named = std::any_of(consumer.Recipe().begin(), line, [&](const auto& earlier) {
                return &earlier.Resource() == &line->Resource();
            });
            if (!named) _consumers[line->Resource().Config().Id()].push_back({&consumer, line->Count()});
        }
    }
}

std::span<const FactoryResourceCollection::Consumer> FactoryResourceCollection::ConsumersOf(int id) const {
    auto found = _consumers.find(id);
    // An id that no recipe names and an id that does not exist both give an empty span.
    if (found == _consumers.end()) return {};
    // The span views the stored vector, so it must not be used after this collection is destroyed.
    return found->second;
}

FactoryResource* FactoryResourceCollection::GetItem(int UID) const {
    auto found = _factoriesCollection.find(UID);
    return found != _factoriesCollection.end() ? found->second.get() : nullptr;
}

std::vector<Data::FactoryResourceSavedData> FactoryResourceCollection::GetData() const {
    std::vector<Data::FactoryResourceSavedData> data;
    data.reserve(_factoriesCollection.size());
    for (const FactoryResource& factory : *this) data.push_back(factory.GetData());
    return data;
}

}  // namespace Game
