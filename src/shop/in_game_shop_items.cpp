/*
 * Supplies the four kinds of goods bought with gems, each with its own target to credit. Init
 * passes the offer to the shared InitItem and keeps the target; Credit, called by the base once
 * the gems are spent, pays into it. Coins, research and knowledge pay the amount SetReward last
 * stored, so it must be set before a purchase, while a booster takes its length from the offer's
 * Time.
 */
#include "shop/in_game_shop_items.h"

#include <fmt/format.h>

#include <chrono>

#include "boosters/temporary_booster.h"
#include "research/accrual_research_points.h"

namespace Game::Purchasing {

void CoinsShopItem::Init(const InGameOfferData& data, ICurrency<int>& gems,
                         ICurrency<ScientificNotation>& coins) {
    InitItem(data, gems, true);
    _coins = &coins;
}

void CoinsShopItem::SetReward(ScientificNotation reward) {
    _reward = reward;
    // Written from the stored amount that Credit later pays, so text and payment agree.
    SetRewardText(_reward.ToString());
}

void CoinsShopItem::Credit() {
    _coins->Add(_reward);
}

void ResearchShopItem::Init(const InGameOfferData& data, ICurrency<int>& gems,
                            AccrualResearchPoints& researchPoints) {
    InitItem(data, gems, true);
    _researchPoints = &researchPoints;
}

void ResearchShopItem::SetReward(ScientificNotation reward) {
    _reward = reward;
    SetRewardText(_reward.ToString());
}

void ResearchShopItem::Credit() {
    _researchPoints->Accrual(_reward);
}

void KnowledgeShopItem::Init(const InGameOfferData& data, ICurrency<int>& gems,
                             ICurrency<ScientificNotation>& knowledgePoints) {
    InitItem(data, gems, false);
    _knowledgePoints = &knowledgePoints;
}

void KnowledgeShopItem::SetReward(ScientificNotation reward) {
    _reward = reward;
    SetRewardText(_reward.ToString());
}

void KnowledgeShopItem::Credit() {
    _knowledgePoints->Add(_reward);
}

void BoosterShopItem::Init(const InGameOfferData& data, ICurrency<int>& gems, TemporaryBooster& booster) {
    InitItem(data, gems, true);
    _booster = &booster;
    // Must exist before the call below, which returns early without it and would leave the reward
    // text unset.
    _minutes = std::make_unique<QuelLibrary::LocalizationSpace::MinutesConverter>();
    ChangeLocalization();
}

void BoosterShopItem::ChangeLocalization() {
    if (_minutes == nullptr) return;
    SetRewardText("+" + _minutes->GetStringTime(Data().Time));
}

void BoosterShopItem::Credit() {
    // Time counts minutes, so 90 adds an hour and a half. The zero hours and seconds do not change
    // the length, but they make the sum a duration in seconds.
    _booster->Add(std::chrono::hours(0) + std::chrono::minutes(Data().Time) + std::chrono::seconds(0));
}

}  // namespace Game::Purchasing
