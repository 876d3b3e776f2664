#pragma once

#include <memory>
#include <vector>

#include "research/knowledge_factory.h"

namespace Game {

class GameInfo;

// Starts the knowledge-point payments: one knowledge factory per knowledge entry, bound to the
// factory of the same resource. Nothing else refers to them, so the initializer keeps them
// for the rest of the scene.
class KnowledgeInitializer {
public:
    void Init(GameInfo& gameInfo);
    std::size_t Count() const { return _knowledgeFactories.size(); }

private:
    std::vector<std::unique_ptr<KnowledgeFactory>> _knowledgeFactories;
};

}  // namespace Game
