#pragma once

#include <string>

#include "base/event.h"
#include "engine/component.h"
#include "localization/localization_item.h"
#include "localization/text_sink.h"

namespace QuelLibrary::LocalizationSpace {

// A keyed text with one runtime value beside it. A language change shows the bare
// translation and raises OnChangeLocaliazation, so the owner adds its value again.
class EditableLocalizedText final : public engine::Component, public ILocalizationItem {
public:
    enum class PlacementType { Start = 0, End = 1 };

    explicit EditableLocalizedText(std::string keyLocalization = {}, ITextSink* tmp = nullptr)
        : _keyLocalization(std::move(keyLocalization)), _tmp(tmp) {}

    Game::Event<> OnChangeLocaliazation;

    ITextSink* Tmp() const { return _tmp; }
    const std::string& ValueLocalization() const { return _valueLocalization; }

    void ChangeLocalization() override;
    // value + " " + translation (Start) or translation + " " + value (End); each call replaces
    // the previous composition.
    void AddValue(const std::string& value, PlacementType placementType);

    void Awake() override;
    void OnShow() override { ChangeLocalization(); }

private:
    std::string _keyLocalization;
    ITextSink* _tmp;
    std::string _valueLocalization;
};

}  // namespace QuelLibrary::LocalizationSpace
