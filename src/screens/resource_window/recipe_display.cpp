/*
 * Builds one item per needed ingredient of a factory and shows the units a cycle takes. Init
 * replaces the items, and OnShow subscribes to the factory's level, which each item multiplies by
 * its own count.
 */
#include "screens/resource_window/recipe_display.h"

#include <string>

#include "engine/game_object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/object_template.h"
#include "engine/widgets/text.h"
#include "production/factory_resource.h"
#include "ui/required.h"

namespace Game::UI {

void RecipeDisplayItem::Awake() {
    QuelLibrary::UI::Required(_icon, *this, "RecipeDisplayItem", "icon");
    QuelLibrary::UI::Required(_countText, *this, "RecipeDisplayItem", "count text");
}

void RecipeDisplayItem::Init(const std::string& icon, int countPerOnce, int countResource) {
    _icon->SetSprite(icon);
    _countPerOnce = countPerOnce;
    ChangeCountResource(countResource);
}

void RecipeDisplayItem::ChangeCountResource(int value) {
    // Widened before multiplying, as two large ints can pass the int range. With 3 units per
    // level, level 4 reads "×12".
    _countText->SetText("×" + std::to_string(static_cast<long long>(value) * _countPerOnce));
}

void RecipeDisplay::Awake() {
    QuelLibrary::UI::Required(_template, *this, "RecipeDisplay", "item template");
    QuelLibrary::UI::Required(_parent, *this, "RecipeDisplay", "parent");
}

void RecipeDisplay::Init(FactoryResource& factory) {
    _factory = &factory;
    // The old items are destroyed before the list is cleared, because their objects are reached
    // through these pointers.
    for (RecipeDisplayItem* item : _recipeItemCollection) item->GameObject().Destroy();
    _recipeItemCollection.clear();
    for (const auto& component : factory.Recipe()) {
        if (component.Count() == 0) continue;
        engine::GameObject& object = _template->Instantiate(*_parent);
        auto* item = object.GetComponent<RecipeDisplayItem>();
        if (item == nullptr) continue;
        item->Init(component.Resource().Config().Icon(), component.Count(), factory.Level());
        _recipeItemCollection.push_back(item);
    }
    // Decided after the loop, since ingredients with a count of zero make no item: a recipe of
    // only such entries hides the caption too. The caption itself is optional.
    if (_caption != nullptr) _caption->SetActive(!_recipeItemCollection.empty());
    if (IsShown()) OnShow();
}

void RecipeDisplay::OnShow() {
    // Dropped before the null check, so a repeated call from Init never leaves the former
    // factory's handler in place.
    _levelChanged.Reset();
    if (_factory == nullptr) return;
    _levelChanged = _factory->OnChangeLevel.Subscribe([this](int level) {
        for (RecipeDisplayItem* item : _recipeItemCollection) item->ChangeCountResource(level);
    });
}

}  // namespace Game::UI
