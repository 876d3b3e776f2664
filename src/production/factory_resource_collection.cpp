#include "production/factory_resource_collection.h"

#include <algorithm>
#include <stdexcept>
#include <string>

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
    const auto& saved = savedData.FactoryCollection;
    for (CraftResource& resource : resources) {
        const int id = resource.Config().Id();
        auto found =
            std::find_if(saved.begin(), saved.end(),
                         [&](const Data::FactoryResourceSavedData& record) { return record.Id == id; });
        const Data::FactoryResourceSavedData record =
            found != saved.end() ? *found : Data::FactoryResourceSavedData{};
        _factoriesCollection.emplace(
            id, std::make_unique<FactoryResource>(resource, BuildRecipe(resource.Config(), resources), record,
                                                  random));
    }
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
