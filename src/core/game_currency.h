#pragma once

#include "core/currency.h"
#include "core/data/currency_saved_data.h"

namespace Game {

// The player's wallet. The three currencies are created with it and never replaced, so a
// reference to one of them stays valid for the wallet's whole life.
class GameCurrency {
public:
    explicit GameCurrency(const Data::GameCurrencySavedData& savedData);
    GameCurrency(const GameCurrency&) = delete;
    GameCurrency& operator=(const GameCurrency&) = delete;

    ICurrency<int>& Gems() { return _gems; }
    const ICurrency<int>& Gems() const { return _gems; }
    ICurrency<ScientificNotation>& Coins() { return _coins; }
    const ICurrency<ScientificNotation>& Coins() const { return _coins; }
    ICurrency<ScientificNotation>& KnowledgePoints() { return _knowledgePoints; }
    const ICurrency<ScientificNotation>& KnowledgePoints() const { return _knowledgePoints; }

    Data::GameCurrencySavedData GetData() const;

private:
    Currency _gems;
    ScnCurrency _coins;
    ScnCurrency _knowledgePoints;
};

}  // namespace Game
