/*
 * Checks that the wallet of gems, coins and knowledge points is built from a saved record and
 * turned back into one. Changes made through the wallet's currencies must show up in the record it
 * returns, and mantissas must come back exactly as held.
 */
#include "core/game_currency.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

TEST(GameCurrencyTest, BuildsTheWalletFromItsRecordAndGivesItBack) {
    Data::GameCurrencySavedData saved;
    saved.Gems = 12;
    saved.Coins = Data::ScientificNotationData(150, 2);
    saved.KnowledgePoints = Data::ScientificNotationData(3, 0);
    GameCurrency wallet(saved);
    EXPECT_EQ(wallet.Gems().Value(), 12);
    EXPECT_NEAR(wallet.Coins().Value().Mantissa(), 1.5, 1e-12);
    EXPECT_EQ(wallet.Coins().Value().Order(), 4);

    wallet.Gems().Add(3);
    // 3 + 7 = 10 moves to the next order, so the record must hold a mantissa of 1 at order 1, not
    // 10 at order 0.
    wallet.KnowledgePoints().Add(ScientificNotation(7));
    const Data::GameCurrencySavedData back = wallet.GetData();
    EXPECT_EQ(back.Gems, 15);
    EXPECT_NEAR(back.Coins.Mantissa, 1.5, 1e-12);
    EXPECT_EQ(back.Coins.Order, 4);
    EXPECT_NEAR(back.KnowledgePoints.Mantissa, 1.0, 1e-12);
    EXPECT_EQ(back.KnowledgePoints.Order, 1);
}

TEST(GameCurrencyTest, GivesBackTheHeldMantissaWithoutRenormalisingIt) {
    // 1,000,000 normalises to a mantissa a little above 1; the record keeps exactly that.
    Data::GameCurrencySavedData saved;
    saved.Coins = Data::ScientificNotationData(1e6, 0);
    saved.KnowledgePoints = Data::ScientificNotationData(999, 3);
    const GameCurrency wallet(saved);
    const Data::GameCurrencySavedData back = wallet.GetData();
    // Exact equality is intended here, as a tolerance would hide a mantissa that was normalised a
    // second time on the way out.
    EXPECT_EQ(back.Coins.Mantissa, wallet.Coins().Value().Mantissa());
    EXPECT_NE(back.Coins.Mantissa, 1.0);
    EXPECT_EQ(back.Coins.Order, 6);
    EXPECT_EQ(back.KnowledgePoints.Mantissa, wallet.KnowledgePoints().Value().Mantissa());
    // 999 at order 3 is 999,000, or 9.99 at order 5.
    EXPECT_EQ(back.KnowledgePoints.Order, 5);
}

}  // namespace
}  // namespace Game
