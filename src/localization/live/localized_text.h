#pragma once

#include <string>

#include "base/event.h"
#include "engine/component.h"
#include "localization/text_sink.h"

namespace QuelLibrary::LocalizationSpace {

class ILocalization;

// A text bound to one key: rendered when created and on every language change.
class LocalizedText final : public engine::Component {
public:
    // `tmp` null: the text widget on the same object.
    explicit LocalizedText(std::string keyLocalization = {}, ITextSink* tmp = nullptr)
        : _keyLocalization(std::move(keyLocalization)), _tmp(tmp) {}

    const std::string& Key() const { return _keyLocalization; }
    // Sets the key and renders at once.
    void SetKey(std::string key);

    void Awake() override;
    void OnDestroy() override { _languageChanged.Reset(); }

private:
    void Render();

    std::string _keyLocalization;
    ITextSink* _tmp;
    Game::Subscription _languageChanged;
};

}  // namespace QuelLibrary::LocalizationSpace
