#pragma once

#include "base/event.h"
#include "core/level_caps.h"
#include "core/price.h"
#include "core/upgradable.h"
#include "persistence/records/knowledge_saved_data.h"
#include "production/craft_resource.h"
#include "research/knowledge_resource_level.h"

namespace Game {

// The knowledge of one resource: its level sets the knowledge points each completed production
// cycle of the resource's factory earns (5 per level). The bonus level is a separate object.
class KnowledgeResource final : public IUpgradable<KnowledgeResource> {
public:
    static constexpr int StartPoints = 5;
    static constexpr double StartPrice = 50.0;
    static constexpr double PriceCoefficient = 1.05;
    // The highest level (see LevelCaps); saved levels above it load as this.
    static constexpr int MaxLevel = LevelCaps::Knowledge;

    // The saved Id is not used: the key comes from `resource`. Negative levels (only in a
    // corrupt record) load as 0.
    KnowledgeResource(const Data::KnowledgeResourceSavedData& savedData, CraftResource& resource);
    KnowledgeResource(const KnowledgeResource&) = delete;
    KnowledgeResource& operator=(const KnowledgeResource&) = delete;

    CraftResource& Resource() const { return *_resource; }
    int Id() const { return _resource->Config().Id(); }
    int Level() const override { return _level; }
    // At the highest level Upgrade does nothing: a buyer checks this before paying.
    bool IsMaxLevel() const { return _level >= MaxLevel; }
    int Points() const { return _points; }
    Game::Price<KnowledgeResource>& Price() { return _price; }
    const Game::Price<KnowledgeResource>& Price() const { return _price; }
    Game::KnowledgeResourceLevel& KnowledgeResourceLevel() { return _knowledgeResourceLevel; }
    const Game::KnowledgeResourceLevel& KnowledgeResourceLevel() const { return _knowledgeResourceLevel; }

    // One level up, 5 more points per cycle, then Upgraded. The caller has paid. Nothing at
    // MaxLevel.
    void Upgrade();

    Data::KnowledgeResourceSavedData GetData() const;

private:
    CraftResource* _resource;
    int _level;
    int _points;
    Game::KnowledgeResourceLevel _knowledgeResourceLevel;
    Game::Price<KnowledgeResource> _price;
};

}  // namespace Game
