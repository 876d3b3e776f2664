/*
 * Builds the wallet from a saved record and writes it back; the two big amounts pass through ToScn
 * on loading and ScnCurrency::GetData on saving.
 */
#include "core/game_currency.h"

namespace Game {

GameCurrency::GameCurrency(const Data::GameCurrencySavedData& savedData)
    : _gems(savedData.Gems),
      _coins(savedData.Coins.ToScn()),
      _knowledgePoints(savedData.KnowledgePoints.ToScn()) {}

Data::GameCurrencySavedData GameCurrency::GetData() const {
    Data::GameCurrencySavedData data;
    data.Gems = _gems.Value();
    data.Coins = _coins.GetData();
    data.KnowledgePoints = _knowledgePoints.GetData();
    return data;
}

}  // namespace Game
