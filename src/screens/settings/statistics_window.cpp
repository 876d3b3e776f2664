/*
 * Fills the six texts of the statistics page from the game's counters. Awake checks the texts and
 * creates the two localized helpers, so it must come before the first render, which uses them
 * unchecked. Showing the page, a change of language or notation and the passing of a second all
 * lead to Render, which rewrites the whole page and restarts the one-second count. The
 * subscriptions last from OnShow to OnHide.
 */
#include "screens/settings/statistics_window.h"

#include <cmath>
#include <string>

#include "core/number_notation.h"
#include "economy/game_statistics.h"
#include "engine/widgets/text.h"
#include "localization/live/localization.h"
#include "ui/required.h"

namespace Game::UI {

void StatisticsWindow::Awake() {
    using QuelLibrary::UI::Required;
    Required(_fields.timePlayed, *this, "StatisticsWindow", "time played text");
    Required(_fields.coinsThisRun, *this, "StatisticsWindow", "coins of this run text");
    Required(_fields.coinsInAll, *this, "StatisticsWindow", "coins in all text");
    Required(_fields.prestigeResets, *this, "StatisticsWindow", "prestige resets text");
    Required(_fields.factoriesBuilt, *this, "StatisticsWindow", "factories built text");
    Required(_fields.bestIncome, *this, "StatisticsWindow", "best income text");
    _minutes = std::make_unique<QuelLibrary::LocalizationSpace::MinutesConverter>();
    _perMinute = std::make_unique<QuelLibrary::LocalizationSpace::LocalizationValue>("HUD.PER.MINUTE");
}

void StatisticsWindow::OnShow() {
    Render();
    _notationChanged = NumberNotationChanged().Subscribe([this](NumberNotation) { Render(); });
    // Without a localization instance the page still renders, but follows no language change.
    if (auto* localization = QuelLibrary::LocalizationSpace::Localization::Instance())
        _languageChanged = localization->OnChangeLanguage.Subscribe(
            [this](QuelLibrary::LocalizationSpace::ILocalization&) { Render(); });
}

void StatisticsWindow::OnHide() {
    _notationChanged.Reset();
    _languageChanged.Reset();
}

void StatisticsWindow::Update(float deltaTime) {
    _sinceRender += deltaTime;
    if (_sinceRender >= 1.0f) Render();
}

void StatisticsWindow::Render() {
    // Reset ahead of the null check, so a window without statistics also waits a full second
    // before it tries again.
    _sinceRender = 0.0f;
    if (_statistics == nullptr) return;
    // Whole minutes, rounded down: 3599 seconds give 59. The cap at 2000000000 keeps the cast in
    // range, because converting a double too large for int is undefined.
    const double minutes = std::floor(_statistics->SecondsPlayed() / 60.0);
    _fields.timePlayed->SetText(_minutes->GetStringTime(minutes > 2.0e9 ? 2000000000 : static_cast<int>(minutes)));
    _fields.coinsThisRun->SetText(_statistics->CoinsEarnedThisRun().ToString());
    _fields.coinsInAll->SetText(_statistics->CoinsEarnedInAll().ToString());
    _fields.prestigeResets->SetText(std::to_string(_statistics->PrestigeResets()));
    _fields.factoriesBuilt->SetText(std::to_string(_statistics->FactoriesBuilt()));
    _fields.bestIncome->SetText(_statistics->BestCoinsPerMinute().ToString() + _perMinute->Value());
}

}  // namespace Game::UI
