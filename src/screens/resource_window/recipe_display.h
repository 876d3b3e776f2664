#pragma once

#include <vector>

#include "base/event.h"
#include "engine/component.h"

namespace engine {
class GameObject;
class Image;
class ObjectTemplate;
class Text;
}  // namespace engine

namespace Game {
class FactoryResource;
}  // namespace Game

namespace Game::UI {

// One ingredient of the recipe: its icon and the units one cycle takes at the current level.
class RecipeDisplayItem final : public engine::Component {
public:
    RecipeDisplayItem(engine::Image* icon, engine::Text* countText) : _icon(icon), _countText(countText) {}

    void Awake() override;
    void Init(const std::string& icon, int countPerOnce, int countResource);
    void ChangeCountResource(int value);

private:
    engine::Image* _icon;
    engine::Text* _countText;
    int _countPerOnce = 0;
};

// The recipe of the shown factory: one item per ingredient with a count, in recipe order,
// made from the item template inside the parent. A factory that needs nothing shows no
// "Needs" caption either (an empty line reads as something missing).
class RecipeDisplay final : public engine::Component {
public:
    RecipeDisplay(const engine::ObjectTemplate* itemTemplate, engine::GameObject* parent,
                  engine::GameObject* caption = nullptr)
        : _template(itemTemplate), _parent(parent), _caption(caption) {}

    void Awake() override;
    void Init(FactoryResource& factory);
    void OnShow() override;
    void OnHide() override { _levelChanged.Reset(); }

    const std::vector<RecipeDisplayItem*>& Items() const { return _recipeItemCollection; }

private:
    const engine::ObjectTemplate* _template;
    engine::GameObject* _parent;
    engine::GameObject* _caption;
    std::vector<RecipeDisplayItem*> _recipeItemCollection;
    FactoryResource* _factory = nullptr;
    Subscription _levelChanged;
};

}  // namespace Game::UI
