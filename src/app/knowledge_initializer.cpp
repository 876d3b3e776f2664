#include "app/knowledge_initializer.h"

#include "app/game_info.h"

namespace Game {

void KnowledgeInitializer::Init(GameInfo& gameInfo) {
    const TemporaryBooster& booster = gameInfo.Boosters().GetItem(BoosterType::Knowledge);
    for (KnowledgeResource& knowledge : gameInfo.Knowledges()) {
        // Every knowledge entry has a factory: both collections are built from the same
        // catalogue.
        FactoryResource* factory = gameInfo.Factories().GetItem(knowledge.Resource().Config().Id());
        if (factory == nullptr) continue;
        _knowledgeFactories.push_back(std::make_unique<KnowledgeFactory>(gameInfo.Currency().KnowledgePoints(),
                                                                         *factory, knowledge, booster));
    }
}

}  // namespace Game
