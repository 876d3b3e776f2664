#pragma once

#include <cstdint>
#include <vector>

#include "production/data/recipe_component.h"

namespace Game {

// The ingredients one production cycle takes, scaled by the factory's level.
class RecipeResourceProduction {
public:
    using Iterator = std::vector<Data::RecipeComponentData>::const_iterator;

    explicit RecipeResourceProduction(std::vector<Data::RecipeComponentData> ingredientCollection = {});

    // True when every line's stock holds levelFactory × its count; stops at the first line
    // that falls short. True for an empty recipe.
    bool IsEnoughtResource(int levelFactory) const;
    // Takes levelFactory × count from every line, in line order, when all suffice; otherwise
    // takes nothing and returns false.
    bool TrySpendResource(int levelFactory);

    Iterator begin() const { return _ingredientCollection.begin(); }
    Iterator end() const { return _ingredientCollection.end(); }
    Iterator GetEnumerator() const { return begin(); }
    std::size_t Count() const { return _ingredientCollection.size(); }
    bool IsEmpty() const { return _ingredientCollection.empty(); }

    // How many times the stocks were checked. Checks belong at cycle starts and on stock
    // changes while waiting, never on every frame; the production benchmark reports this.
    std::uint64_t ChecksCount() const { return _checksCount; }

private:
    std::int64_t NeedOf(std::size_t line, int levelFactory) const;

    std::vector<Data::RecipeComponentData> _ingredientCollection;
    bool _hasRepeatedIngredient = false;
    mutable std::uint64_t _checksCount = 0;
};

}  // namespace Game
