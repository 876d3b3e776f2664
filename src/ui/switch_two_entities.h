#pragma once

#include <string>

#include "engine/component.h"
#include "engine/widgets/geometry.h"

namespace engine {
class Button;
class Image;
class SpriteRenderer;
}  // namespace engine

namespace QuelLibrary::UI {

// A two-state widget a presenter drives directly. It starts in its first (or active) state
// without applying its look; the first Switch call applies it.
class SwitchTwoEntities : public engine::Component {
public:
    // False, changing nothing, when `isFirst` is the stored state; otherwise Switch.
    virtual bool TrySwitch(bool isFirst);
    // An override must store `isFirst` in _state: TrySwitch leaves that to it and compares with
    // the stored value on the next call.
    virtual void Switch(bool isFirst) = 0;

protected:
    explicit SwitchTwoEntities(bool state) : _state(state) {}
    // Taken from the constructor and never read back from the view, so it should match the look
    // the scene authored.
    bool _state;
};

// Maps the state to the button's interactable flag alone: true enables it, false disables it.
class SwitchButtonActivity final : public SwitchTwoEntities {
public:
    // `button` null: the button on the same object.
    explicit SwitchButtonActivity(engine::Button* button = nullptr, bool isActive = true)
        : SwitchTwoEntities(isActive), _button(button) {}

    engine::Button& Button();
    void Awake() override;
    void Switch(bool isFirst) override;

private:
    engine::Button* _button;
};

// Couples a button's interactable flag with the sprite of an image, so one Switch call keeps the
// two in step.
class SwitchCustomButtonImageActivity final : public SwitchTwoEntities {
public:
    SwitchCustomButtonImageActivity(engine::Button* button, engine::Image* image, std::string active,
                                    std::string inactive, bool isActive = true)
        : SwitchTwoEntities(isActive), _button(button), _image(image), _active(std::move(active)), _inactive(std::move(inactive)) {}

    engine::Button& Button();
    void Awake() override;
    void Switch(bool isFirst) override;

private:
    engine::Button* _button;
    engine::Image* _image;
    // Handed to the image's SetSprite as given, _active for true and _inactive for false.
    std::string _active;
    std::string _inactive;
};

// Changes an image's colour and leaves its sprite alone; true selects `first`, false `second`.
class SwitchTwoImageColors final : public SwitchTwoEntities {
public:
    SwitchTwoImageColors(engine::Image* image, engine::Color first, engine::Color second, bool isFirst = true)
        : SwitchTwoEntities(isFirst), _image(image), _first(first), _second(second) {}

    void Awake() override;
    void Switch(bool isFirst) override;

private:
    engine::Image* _image;
    engine::Color _first;
    engine::Color _second;
};

// Changes an image's sprite and leaves its colour alone; true selects `firstSprite`, false
// `secondSprite`.
class SwitchTwoImages final : public SwitchTwoEntities {
public:
    SwitchTwoImages(engine::Image* image, std::string firstSprite, std::string secondSprite, bool isFirst = true)
        : SwitchTwoEntities(isFirst), _image(image), _firstSprite(std::move(firstSprite)), _secondSprite(std::move(secondSprite)) {}

    void Awake() override;
    void Switch(bool isFirst) override;

private:
    engine::Image* _image;
    std::string _firstSprite;
    std::string _secondSprite;
};

// Tints a picture in the game world.
class SwitchTwoSpriteColor final : public SwitchTwoEntities {
public:
    SwitchTwoSpriteColor(engine::SpriteRenderer* renderer, engine::Color first, engine::Color second, bool isFirst = true)
        : SwitchTwoEntities(isFirst), _renderer(renderer), _first(first), _second(second) {}

    void Awake() override;
    void Switch(bool isFirst) override;

private:
    // Has to be set by the time Awake runs, which throws on null; Switch dereferences it without a
    // check.
    engine::SpriteRenderer* _renderer;
    engine::Color _first;
    engine::Color _second;
};

// Swaps the picture of a sprite in the game world (a sign that reads differently, not only in
// another colour).
class SwitchTwoSprites final : public SwitchTwoEntities {
public:
    SwitchTwoSprites(engine::SpriteRenderer* renderer, std::string firstSprite, std::string secondSprite, bool isFirst = true)
        : SwitchTwoEntities(isFirst), _renderer(renderer), _firstSprite(std::move(firstSprite)), _secondSprite(std::move(secondSprite)) {}

    void Awake() override;
    void Switch(bool isFirst) override;

private:
    engine::SpriteRenderer* _renderer;
    std::string _firstSprite;
    std::string _secondSprite;
};

}  // namespace QuelLibrary::UI
