/*
 * Checks random picking and shuffling on lists. Scripted draws pin down which index or swap each
 * random number leads to, and a seeded generator then tests a property of the shuffle over many
 * lists. Picking from a null or empty list must fail before a number is drawn.
 */
#include "core/extension.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "support/scripted_random.h"

namespace {

using QuelLibrary::Common::Extension;

// A uniform source for the property tests: a fixed-seed LCG over the half-open range.
class SeededRandom final : public Game::Platform::IRandom {
public:
    int Range(int min, int max) override {
        if (max <= min) return min;
        // Unsigned arithmetic wraps around, which the generator relies on. The shift by 33 below
        // uses the high bits, because the low bits of such a generator repeat after short periods.
        _state = _state * 6364136223846793005ULL + 1442695040888963407ULL;
        return min + static_cast<int>((_state >> 33) % static_cast<std::uint64_t>(max - min));
    }
    float Range(float a, float) override { return a; }

private:
    std::uint64_t _state = 99;
};

TEST(ExtensionTest, GetRandomPicksTheElementAtTheDrawnIndex) {
    Game::Testing::ScriptedRandom random({2, 0});
    std::vector<int> list{10, 20, 30};
    EXPECT_EQ(Extension::GetRandom(list, random), 30);
    EXPECT_EQ(Extension::GetRandom(list, random), 10);
}

// Takes a pointer so that one helper serves both the null and the empty list. The final count of
// zero draws shows that the check comes before the random call.
void ExpectEmptyListError(std::vector<int>* list) {
    Game::Testing::ScriptedRandom random;
    try {
        Extension::GetRandom(list, random);
        FAIL() << "picked from a missing or empty list";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "IList is null or empty");
    }
    EXPECT_EQ(random.IntCalls, 0);
}

TEST(ExtensionTest, GetRandomOfAMissingOrEmptyListIsAnError) {
    std::vector<int> empty;
    ExpectEmptyListError(nullptr);
    ExpectEmptyListError(&empty);
}

TEST(ExtensionTest, ShuffleSwapsEachPositionWithAnEarlierOne) {
    // i = 3 swaps with 0, i = 2 with 1, i = 1 with 0.
    Game::Testing::ScriptedRandom random({0, 1, 0});
    std::vector<char> list{'a', 'b', 'c', 'd'};
    // Traced from a b c d: swapping 3 with 0 gives d b c a, 2 with 1 gives d c b a, and 1 with 0
    // gives c d b a. Four elements take three draws.
    Extension::Shuffle(list, random);
    EXPECT_EQ(list, (std::vector<char>{'c', 'd', 'b', 'a'}));
    EXPECT_EQ(random.IntCalls, 3);
}

// Each position swaps only with a strictly earlier one, never with itself, which makes the result
// one single cycle. That is why no element can stay where it was, and why two elements have just
// one outcome, the swapped pair.
TEST(ExtensionTest, ShuffleNeverLeavesAnElementInPlace) {
    SeededRandom random;
    for (int size = 2; size <= 12; ++size) {
        for (int round = 0; round < 200; ++round) {
            std::vector<int> list(static_cast<std::size_t>(size));
            // Each element equals its starting index, so finding list[i] == i would mean that it
            // did not move.
            std::iota(list.begin(), list.end(), 0);
            Extension::Shuffle(list, random);
            for (int i = 0; i < size; ++i) ASSERT_NE(list[static_cast<std::size_t>(i)], i) << "size " << size;
            if (size == 2) {
                ASSERT_EQ(list, (std::vector<int>{1, 0}));
            }
        }
    }
    std::vector<int> none;
    std::vector<int> one{7};
    Extension::Shuffle(none, random);
    // One element has nowhere to go, so it is the exception to the rule above and must pass
    // through unchanged.
    Extension::Shuffle(one, random);
    EXPECT_EQ(one, std::vector<int>{7});
}

}  // namespace
