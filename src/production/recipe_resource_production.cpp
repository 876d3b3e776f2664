#include "production/recipe_resource_production.h"

#include "production/craft_resource.h"

namespace Game {

RecipeResourceProduction::RecipeResourceProduction(
    std::vector<Data::RecipeComponentData> ingredientCollection)
    : _ingredientCollection(std::move(ingredientCollection)) {
    for (std::size_t i = 0; i < _ingredientCollection.size(); ++i)
        for (std::size_t j = i + 1; j < _ingredientCollection.size(); ++j)
            if (&_ingredientCollection[i].Resource() == &_ingredientCollection[j].Resource())
                _hasRepeatedIngredient = true;
}

std::int64_t RecipeResourceProduction::NeedOf(std::size_t line, int levelFactory) const {
    // Counted in 64 bits: a level times a count can pass the int range, and a need cut down
    // to the largest int would be met by a stock that has saturated there.
    const auto& ingredient = _ingredientCollection[line];
    std::int64_t need = static_cast<std::int64_t>(levelFactory) * ingredient.Count();
    if (!_hasRepeatedIngredient) return need;
    // A resource named on several lines must cover all of them together, or spending the
    // lines one after another would run dry half-way through.
    for (std::size_t other = 0; other < _ingredientCollection.size(); ++other) {
        if (other != line && &_ingredientCollection[other].Resource() == &ingredient.Resource())
            need += static_cast<std::int64_t>(levelFactory) * _ingredientCollection[other].Count();
    }
    return need;
}

bool RecipeResourceProduction::IsEnoughtResource(int levelFactory) const {
    ++_checksCount;
    for (std::size_t line = 0; line < _ingredientCollection.size(); ++line) {
        if (_ingredientCollection[line].Resource().Value() < NeedOf(line, levelFactory)) return false;
    }
    return true;
}

// Check all, take all, and only then let the stocks' change events out: a handler of one of
// them may start another factory on the same goods, which must see what this one has taken.
bool RecipeResourceProduction::TrySpendResource(int levelFactory) {
    if (!IsEnoughtResource(levelFactory)) return false;
    for (const auto& line : _ingredientCollection)
        line.Resource().TryTakeWithoutNotice(levelFactory * line.Count());  // within range: checked above
    for (std::size_t line = 0; line < _ingredientCollection.size(); ++line) {
        CraftResource& resource = _ingredientCollection[line].Resource();
        bool notified = false;
        for (std::size_t earlier = 0; earlier < line && !notified; ++earlier)
            notified = &_ingredientCollection[earlier].Resource() == &resource;
        if (!notified) resource.NotifyValueChanged();
    }
    return true;
}

}  // namespace Game
