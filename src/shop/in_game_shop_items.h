#pragma once

#include <memory>

#include "core/scientific_notation.h"
#include "localization/live/localization_value.h"
#include "localization/live/minutes_converter.h"
#include "localization/localization_item.h"
#include "shop/in_game_shop_item.h"

namespace Game {
class AccrualResearchPoints;
class TemporaryBooster;
}  // namespace Game

namespace Game::Purchasing {

// Minutes of coin income for gems; the page sets the amount each time it is shown.
class CoinsShopItem final : public InGameShopItem {
public:
    using InGameShopItem::InGameShopItem;
    void Init(const InGameOfferData& data, ICurrency<int>& gems, ICurrency<ScientificNotation>& coins);
    void SetReward(ScientificNotation reward);
    ScientificNotation Reward() const { return _reward; }

protected:
    void Credit() override;

private:
    ICurrency<ScientificNotation>* _coins = nullptr;
    ScientificNotation _reward;
};

// Minutes of research for gems, poured into the unresearched resources.
class ResearchShopItem final : public InGameShopItem {
public:
    using InGameShopItem::InGameShopItem;
    void Init(const InGameOfferData& data, ICurrency<int>& gems, AccrualResearchPoints& researchPoints);
    void SetReward(ScientificNotation reward);
    ScientificNotation Reward() const { return _reward; }

protected:
    void Credit() override;

private:
    AccrualResearchPoints* _researchPoints = nullptr;
    ScientificNotation _reward;
};

// Minutes of knowledge-point income for gems. It keeps its template's picture.
class KnowledgeShopItem final : public InGameShopItem {
public:
    using InGameShopItem::InGameShopItem;
    void Init(const InGameOfferData& data, ICurrency<int>& gems,
              ICurrency<ScientificNotation>& knowledgePoints);
    void SetReward(ScientificNotation reward);
    ScientificNotation Reward() const { return _reward; }

protected:
    void Credit() override;

private:
    ICurrency<ScientificNotation>* _knowledgePoints = nullptr;
    ScientificNotation _reward;
};

// Minutes of one booster for gems; the reward reads "+1h" or "+30m" in the current language's
// units, as every other booster duration in the game does.
class BoosterShopItem final : public InGameShopItem,
                              public QuelLibrary::LocalizationSpace::ILocalizationItem {
public:
    using InGameShopItem::InGameShopItem;
    void Init(const InGameOfferData& data, ICurrency<int>& gems, TemporaryBooster& booster);
    void ChangeLocalization() override;
    void OnShow() override { ChangeLocalization(); }

protected:
    void Credit() override;

private:
    TemporaryBooster* _booster = nullptr;
    std::unique_ptr<QuelLibrary::LocalizationSpace::MinutesConverter> _minutes;
};

}  // namespace Game::Purchasing
