/*
 * Defines the value display's members that touch the text widget, so the header gets by with a
 * forward declaration of it.
 */
#include "screens/value_display.h"

#include "engine/widgets/text.h"
#include "ui/required.h"

namespace Game::UI {

template <typename T>
void ValueDisplay<T>::Render(const T& value) {
    _valueText->SetText(Format(value));
}

template <typename T>
void ValueDisplay<T>::Awake() {
    QuelLibrary::UI::Required(_valueText, *this, _name, "text");
}

// A display of another type needs its own line here, or its Render and Awake fail to link.
template class ValueDisplay<ScientificNotation>;
template class ValueDisplay<int>;

}  // namespace Game::UI
