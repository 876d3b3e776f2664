#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "engine/component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
namespace QuelLibrary::UI {
class Switch;
}

namespace Game {
class AutoBuildingActivity;
class AutoBuildingCollection;
class AutoBuildingProcess;
class AutoBuildingFactoryData;
}  // namespace Game

namespace Game::UI {

// The HUD's auto-building switch: a press turns automatic building on or off; its picture is
// the resource whose factory is being built, or the crane while nothing is.
class AutoBuildingActiveItem final : public engine::Component {
public:
    struct Fields {
        AutoBuildingProcess* autoBuildingProcess = nullptr;
        std::string originalIcon;
        engine::Image* icon = nullptr;
        QuelLibrary::UI::Switch* activelyButtonSwitcher = nullptr;
        engine::Button* activelyButton = nullptr;
    };
    explicit AutoBuildingActiveItem(Fields fields) : _fields(std::move(fields)) {}

    void Awake() override;
    void Construct(AutoBuildingCollection& autoBuildings);
    void OnShow() override;
    void OnHide() override { _shown.clear(); }

private:
    void OnActivityChanged(bool active);
    void OnFactorySelected(const AutoBuildingFactoryData& data);
    void OnQueueEmpty();

    Fields _fields;
    AutoBuildingActivity* _autoBuildingActivity = nullptr;
    Subscription _clicked;
    std::vector<Subscription> _shown;
};

}  // namespace Game::UI
