#pragma once

#include <vector>

#include "base/event.h"
#include "localization/ilocalization.h"
#include "localization/localization_part.h"
#include "localization/text_sink.h"

namespace QuelLibrary::LocalizationSpace {

// A text assembled in code from keys and values, re-rendered on every language change:
// each part followed by one blank, keys translated, values as they are.
class DynamicLocalization {
public:
    explicit DynamicLocalization(ITextSink& text);
    DynamicLocalization(const DynamicLocalization&) = delete;
    DynamicLocalization& operator=(const DynamicLocalization&) = delete;

    void Add(LocalizationData data, bool isRefresh = false);
    void Refresh();
    // Empties the parts; the shown text stays until the next render.
    void Clear() { _values.clear(); }

private:
    void Render(const ILocalization& localization);

    std::vector<LocalizationData> _values;
    ITextSink* _tmp;
    Game::Subscription _languageChanged;
};

}  // namespace QuelLibrary::LocalizationSpace
