/*
 * Declares a chest row that holds on to its count and its description source, so the text can be
 * rebuilt without asking the caller again.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/component.h"
#include "localization/live/localization_value.h"
#include "localization/localization_item.h"
#include "rewards/reward.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Game::Purchasing {

// One content row of a chest pack: its picture and "<count> <description>".
class RewardChestItem final : public engine::Component,
                              public QuelLibrary::LocalizationSpace::ILocalizationItem {
public:
    RewardChestItem(engine::Image* icon, engine::Text* countText) : _icon(icon), _countText(countText) {}

    void Init(const std::string& icon, const RewardObject& count, const std::string& keyDescription);
    // Replaces the count alone; the picture and description stay as Init left them.
    void GetReward(const RewardObject& count);
    void ChangeLocalization() override;
    void OnShow() override;

private:
    engine::Image* _icon;
    engine::Text* _countText;
    RewardObject _count;
    // Stays null until Init is given a non-empty key; while it is null the description part is
    // empty.
    std::unique_ptr<QuelLibrary::LocalizationSpace::LocalizationValue> _localizationValue;
    // Keeps a row that is shown before Init from printing a default count.
    bool _initialised = false;
};

}  // namespace Game::Purchasing
