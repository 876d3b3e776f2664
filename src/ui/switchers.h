/*
 * Declares components that keep a view in step with a Switch. The base class owns the lifecycle
 * and the subscription, while each derived class supplies Apply, which writes one property, and
 * RequireView, which checks its pointers. Each switcher holds its own subscription, so several can
 * follow the same Switch. State flows one way: none of them writes back to the switch.
 */
#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "engine/component.h"
#include "engine/widgets/geometry.h"

namespace engine {
class Button;
class GameObject;
class Graphic;
}  // namespace engine

namespace QuelLibrary::LocalizationSpace {
class LocalizedText;
}

namespace QuelLibrary::UI {

class Switch;

// Mirrors one Switch on one view while shown: applies the current state when shown, follows
// changes while shown, and catches up when shown again. A switcher without its switch or its
// view is a scene error.
class Switcher : public engine::Component {
public:
    // Checks the switch first and then the view; a missing one throws std::invalid_argument with
    // the name given to the constructor.
    void Awake() override;
    void OnShow() override;
    void OnHide() override;

protected:
    Switcher(Switch* state, const char* name) : _switch(state), _name(name) {}
    // Runs at each show and at each notification, including a SetState that repeats the current
    // value, so it must cope with the same `isOn` twice in a row.
    virtual void Apply(bool isOn) = 0;
    // Checks the switcher's own view (called from Awake).
    virtual void RequireView() = 0;
    const char* Name() const { return _name; }

private:
    Switch* _switch;
    // Kept as a bare pointer, so the characters must outlive the switcher; the classes below pass
    // string literals.
    const char* _name;
    // Held from OnShow to OnHide. Its handler captures `this`, so it must not outlast the
    // switcher.
    Game::Subscription _stateChanged;
};

// Dims a graphic rather than hiding it: with the defaults, on is alpha 1 and off is alpha 0.5.
class AlphaSwitcher final : public Switcher {
public:
    AlphaSwitcher(Switch* state, engine::Graphic* graphic, float alphaOn = 1.0f, float alphaOff = 0.5f)
        : Switcher(state, "AlphaSwitcher"), _graphic(graphic), _alphaOn(alphaOn), _alphaOff(alphaOff) {}

private:
    void Apply(bool isOn) override;
    void RequireView() override;
    engine::Graphic* _graphic;
    float _alphaOn;
    float _alphaOff;
};

// Leaves the button visible in both states and changes only whether it is interactable.
class ButtonActivitySwitcher final : public Switcher {
public:
    ButtonActivitySwitcher(Switch* state, engine::Button* button) : Switcher(state, "ButtonActivitySwitcher"), _button(button) {}

private:
    void Apply(bool isOn) override;
    void RequireView() override;
    engine::Button* _button;
};

// Activates one set of objects when on and the other when off; either list may be empty.
class EntitiesSwitcher final : public Switcher {
public:
    EntitiesSwitcher(Switch* state, std::vector<engine::GameObject*> entitiesOn, std::vector<engine::GameObject*> entitiesOff)
        : Switcher(state, "EntitiesSwitcher"), _entitiesOn(std::move(entitiesOn)), _entitiesOff(std::move(entitiesOff)) {}

private:
    void Apply(bool isOn) override;
    void RequireView() override;
    // Not owned, and dereferenced at each Apply, so the listed objects must stay alive while this
    // switcher is shown.
    std::vector<engine::GameObject*> _entitiesOn;
    std::vector<engine::GameObject*> _entitiesOff;
};

// Holds both colours itself and does not remember the authored one, so off has to be given
// explicitly too.
class GraphicColorSwitcher final : public Switcher {
public:
    GraphicColorSwitcher(Switch* state, engine::Graphic* graphic, engine::Color colorOn, engine::Color colorOff)
        : Switcher(state, "GraphicColorSwitcher"), _graphic(graphic), _colorOn(colorOn), _colorOff(colorOff) {}

private:
    void Apply(bool isOn) override;
    void RequireView() override;
    engine::Graphic* _graphic;
    engine::Color _colorOn;
    engine::Color _colorOff;
};

// Picks one of two localization keys and leaves turning the key into words to LocalizedText.
class TextSwitcher final : public Switcher {
public:
    TextSwitcher(Switch* state, LocalizationSpace::LocalizedText* text, std::string textOn, std::string textOff)
        : Switcher(state, "TextSwitcher"), _text(text), _textOn(std::move(textOn)), _textOff(std::move(textOff)) {}

private:
    void Apply(bool isOn) override;
    void RequireView() override;
    LocalizationSpace::LocalizedText* _text;
    std::string _textOn;
    std::string _textOff;
};

}  // namespace QuelLibrary::UI
