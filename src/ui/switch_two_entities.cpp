/*
 * Implements widgets that flip one view between two looks. Each Switch stores the new state and
 * applies its look even when nothing changed, while TrySwitch filters out repeats. Awake checks
 * the references the scene wired, and most Switch methods then dereference them unchecked, so
 * Awake has to come first.
 */
#include "ui/switch_two_entities.h"

#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/sprite_renderer.h"
#include "ui/required.h"

namespace QuelLibrary::UI {

bool SwitchTwoEntities::TrySwitch(bool isFirst) {
    // On a widget built with the default state, TrySwitch(true) returns false and leaves the
    // authored look; Switch(true) applies it. The state is stored by the subclass's Switch, so a
    // new subclass must set _state itself or this comparison goes stale.
    if (isFirst == _state) return false;
    Switch(isFirst);
    return true;
}

engine::Button& SwitchButtonActivity::Button() {
    // Looked up once and kept, which lets Switch work even before Awake; a failed lookup ends in
    // the throw from Required.
    if (_button == nullptr) _button = GameObject().GetComponent<engine::Button>();
    return Required(_button, *this, "SwitchButtonActivity", "button");
}
void SwitchButtonActivity::Awake() { Button(); }
void SwitchButtonActivity::Switch(bool isFirst) {
    Button().SetInteractable(isFirst);
    _state = isFirst;
}

engine::Button& SwitchCustomButtonImageActivity::Button() {
    return Required(_button, *this, "SwitchCustomButtonImageActivity", "button");
}
void SwitchCustomButtonImageActivity::Awake() {
    Button();
    Required(_image, *this, "SwitchCustomButtonImageActivity", "image");
}
void SwitchCustomButtonImageActivity::Switch(bool isFirst) {
    _button->SetInteractable(isFirst);
    _state = isFirst;
    _image->SetSprite(isFirst ? _active : _inactive);
}

void SwitchTwoImageColors::Awake() { Required(_image, *this, "SwitchTwoImageColors", "image"); }
void SwitchTwoImageColors::Switch(bool isFirst) {
    _state = isFirst;
    _image->SetColor(isFirst ? _first : _second);
}

void SwitchTwoImages::Awake() { Required(_image, *this, "SwitchTwoImages", "image"); }
void SwitchTwoImages::Switch(bool isFirst) {
    _state = isFirst;
    _image->SetSprite(isFirst ? _firstSprite : _secondSprite);
}

void SwitchTwoSpriteColor::Awake() { Required(_renderer, *this, "SwitchTwoSpriteColor", "sprite renderer"); }
void SwitchTwoSpriteColor::Switch(bool isFirst) {
    _state = isFirst;
    _renderer->SetColor(isFirst ? _first : _second);
}

void SwitchTwoSprites::Awake() { Required(_renderer, *this, "SwitchTwoSprites", "sprite renderer"); }
void SwitchTwoSprites::Switch(bool isFirst) {
    _state = isFirst;
    _renderer->SetSprite(isFirst ? _firstSprite : _secondSprite);
}

}  // namespace QuelLibrary::UI
