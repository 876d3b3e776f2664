#include "screens/resource_window/afford_wait_text.h"

#include <cmath>

#include "economy/profit_calculator.h"
#include "localization/live/localization.h"

namespace Game::UI {

namespace {

// "in {0} min" with its numbers put in; without a localization (tools, some tests) the English text.
std::string Fill(const std::string& key, const char* english, int first, int second) {
    auto* localization = QuelLibrary::LocalizationSpace::Localization::Instance();
    std::string text = localization != nullptr ? localization->GetValue(key) : std::string(english);
    for (auto [mark, value] : {std::pair{"{0}", first}, std::pair{"{1}", second}})
        if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}

}  // namespace

std::string AffordWaitText(ScientificNotation price, ScientificNotation coins,
                           const IProfitCalculator<ScientificNotation>* income) {
    if (income == nullptr || !(coins < price)) return {};
    const ScientificNotation perMinute = income->Calculate(1.0);
    if (perMinute.IsZero()) return {};
    const ScientificNotation ratio = (price - coins) / perMinute;
    const double minutes = ratio.Order() > 9 ? HUGE_VAL : ratio.ToDouble();
    if (!std::isfinite(minutes) || minutes * 60.0 > 99.0 * 86400.0) return {};
    // Rounded up, so "in 0 s" never shows while the button is still off; a hair of rounding
    // error in the division does not count as a second more. A wait reads as a person would
    // say it: "in 10 s", "in 3 min", "in 2 h 5 min", "in 3 d 4 h".
    const int seconds = static_cast<int>(std::ceil(minutes * 60.0 - 1e-6));
    if (seconds < 60) return Fill("WAIT.SECONDS", "in {0} s", seconds, 0);
    const int wholeMinutes = (seconds + 59) / 60;
    if (wholeMinutes < 60) return Fill("WAIT.MINUTES", "in {0} min", wholeMinutes, 0);
    const int wholeHours = (wholeMinutes + 59) / 60;
    if (wholeHours < 24) return Fill("WAIT.HOURS", "in {0} h {1} min", wholeMinutes / 60, wholeMinutes % 60);
    return Fill("WAIT.DAYS", "in {0} d {1} h", wholeHours / 24, wholeHours % 24);
}

}  // namespace Game::UI
