/*
 * Builds the stocks from the catalogue and the saved amounts, then serves lookups and saving. The
 * map owns each stock through a unique_ptr, so a pointer from GetItem stays valid for as long as
 * the collection lives.
 */
#include "production/craft_resource_collection.h"

#include <stdexcept>
#include <string>

#include "production/saved_records_by_id.h"

namespace Game {

CraftResourceCollection::CraftResourceCollection(
    const CraftResourceCollectionSavedData& savedData,
    const std::vector<Data::CraftResourceConfig>& configsCollection) {
    const SavedRecordsById<CraftResourceSavedData> saved(savedData.ResourceCollection);
    for (const auto& config : configsCollection) {
        auto resource = std::make_unique<CraftResource>(saved.Find(config.Id()), config);
        // A refused emplace means that the id is already taken; throwing from the constructor also
        // destroys the stocks built so far.
        if (!_resourcesCollection.emplace(config.Id(), std::move(resource)).second)
            throw std::invalid_argument("The resource catalogue lists id " + std::to_string(config.Id()) +
                                        " twice");
    }
}

CraftResource* CraftResourceCollection::GetItem(int UID) const {
    auto found = _resourcesCollection.find(UID);
    return found != _resourcesCollection.end() ? found->second.get() : nullptr;
}

std::vector<CraftResourceSavedData> CraftResourceCollection::GetData() const {
    std::vector<CraftResourceSavedData> data;
    data.reserve(_resourcesCollection.size());
    for (const CraftResource& resource : *this) data.push_back(resource.GetData());
    return data;
}

}  // namespace Game
