#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "engine/component.h"
#include "localization/text_sink.h"

namespace QuelLibrary::LocalizationSpace {

// A text assembled from keyed and literal parts, joined without separators, with an optional
// runtime value after a blank. Re-assembled on every language change.
class MultiValueLocalizedText final : public engine::Component {
public:
    enum class TypeValue { Key = 0, Value = 1 };
    struct ValueData {
        MultiValueLocalizedText::TypeValue TypeValue;
        std::string Value;
    };

    explicit MultiValueLocalizedText(std::vector<ValueData> values, ITextSink* tmp = nullptr)
        : _values(std::move(values)), _tmp(tmp) {}

    // Stores the runtime value; shown at once once the parts are assembled.
    void SetValue(std::string value);
    const std::string& Line() const { return _line; }

    void Awake() override;
    void OnDestroy() override { _languageChanged.Reset(); }

private:
    void Assemble();
    void Render();

    std::vector<ValueData> _values;
    ITextSink* _tmp;
    std::string _line;
    std::optional<std::string> _value;
    bool _assembled = false;
    Game::Subscription _languageChanged;
};

}  // namespace QuelLibrary::LocalizationSpace
