#include "screens/multiplier_display.h"

#include <fmt/format.h>

#include "engine/widgets/text.h"
#include "ui/multiplier.h"
#include "ui/required.h"

namespace Game::UI {

void MultiplierDisplay::Awake() {
    QuelLibrary::UI::Required(_multiplier, *this, "MultiplierDisplay", "multiplier");
    QuelLibrary::UI::Required(_tmpValue, *this, "MultiplierDisplay", "text");
}

void MultiplierDisplay::OnShow() {
    Render(_multiplier->Value());
    _valueChanged = _multiplier->ValueChanged.Subscribe([this](int value) { Render(value); });
}

void MultiplierDisplay::Render(int value) { _tmpValue->SetText(fmt::format("×{0}", value)); }

}  // namespace Game::UI
