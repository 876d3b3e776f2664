#include "research/knowledge_resource_collection.h"

#include <algorithm>

namespace Game {

KnowledgeResourceCollection::KnowledgeResourceCollection(const std::vector<Data::KnowledgeResourceSavedData>& savedData,
                                                         CraftResourceCollection& resources) {
    for (CraftResource& resource : resources) {
        const int id = resource.Config().Id();
        const auto it = std::find_if(savedData.begin(), savedData.end(),
                                     [id](const Data::KnowledgeResourceSavedData& s) { return s.Id == id; });
        const Data::KnowledgeResourceSavedData record = it != savedData.end() ? *it : Data::KnowledgeResourceSavedData{};
        _knowledgesCollection.emplace(id, std::make_unique<KnowledgeResource>(record, resource));
    }
}

KnowledgeResource* KnowledgeResourceCollection::GetItem(int id) const {
    const auto it = _knowledgesCollection.find(id);
    return it == _knowledgesCollection.end() ? nullptr : it->second.get();
}

std::vector<Data::KnowledgeResourceSavedData> KnowledgeResourceCollection::GetData() const {
    std::vector<Data::KnowledgeResourceSavedData> data;
    data.reserve(_knowledgesCollection.size());
    for (const auto& [id, knowledge] : _knowledgesCollection) data.push_back(knowledge->GetData());
    return data;
}

}  // namespace Game
