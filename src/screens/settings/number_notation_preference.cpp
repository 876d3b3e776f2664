/*
 * Reads the stored number notation, falling back to the short scale when there is no store, no key
 * or no matching notation, and makes it current.
 */
#include "screens/settings/number_notation_preference.h"

#include "platform/preferences.h"

namespace Game::UI {

NumberNotation LoadNumberNotation(const Platform::IPreferences* preferences) {
    if (preferences == nullptr || !preferences->HasKey(KeyNotation)) return NumberNotation::ShortScale;
    return NumberNotationFromInt(preferences->GetInt(KeyNotation)).value_or(NumberNotation::ShortScale);
}

void ApplyStoredNumberNotation(const Platform::IPreferences* preferences) {
    const NumberNotation stored = LoadNumberNotation(preferences);
    // A notation that is already current is not set again.
    if (stored != CurrentNumberNotation()) SetNumberNotation(stored);
}

}  // namespace Game::UI
