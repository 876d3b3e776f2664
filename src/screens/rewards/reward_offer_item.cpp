/*
 * Builds a one-line reward description from two parts, an amount and a noun or a booster name and
 * a duration. Init stores the reward and writes the line once; while shown, a change of notation
 * or language clears the parts and builds them again from the stored reward.
 */
#include "screens/rewards/reward_offer_item.h"

#include "core/number_notation.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "localization/live/localization.h"
#include "localization/live/plural.h"
#include "ui/required.h"

namespace Game::UI {

using QuelLibrary::LocalizationSpace::DynamicLocalization;
using QuelLibrary::LocalizationSpace::LocalizationValueType;

void RewardOfferItem::Awake() {
    QuelLibrary::UI::Required(_icon, *this, "RewardOfferItem", "icon");
    QuelLibrary::UI::Required(_description, *this, "RewardOfferItem", "description");
}

void RewardOfferItem::Init(const ExtendedRewardData<RewardObject>& reward) {
    _icon->SetSprite(reward.Icon());
    // A new, empty localization each time, so a repeated Init needs no Clear before the parts are
    // added.
    _dynamicLocalization = std::make_unique<DynamicLocalization>(*_description);
    _minutesConverter = std::make_unique<QuelLibrary::LocalizationSpace::MinutesConverter>();
    // Kept as a member because later rebuilds run when the caller's reward may be gone.
    _rewardData = reward.RewardData();
    ConstructDescription(*_rewardData);
}

void RewardOfferItem::OnShow() {
    auto rebuild = [this] {
        // Before Init there is no reward and no localization object either; this check guards
        // both.
        if (!_rewardData) return;
        // ConstructDescription only adds parts, so without this the old text would stay in front
        // of the new.
        _dynamicLocalization->Clear();
        ConstructDescription(*_rewardData);
    };
    _notationChanged = NumberNotationChanged().Subscribe([rebuild](NumberNotation) { rebuild(); });
    // The noun's form is chosen for the language: a new language may need another form.
    if (auto* localization = QuelLibrary::LocalizationSpace::Localization::Instance())
        _languageChanged = localization->OnChangeLanguage.Subscribe(
            [rebuild](QuelLibrary::LocalizationSpace::ILocalization&) { rebuild(); });
    // Catches up with changes made while hidden, when neither subscription was held.
    rebuild();
}

const char* RewardOfferItem::GetPointDescription(RewardType type) {
    switch (type) {
        case RewardType::Gems:
            return "gems";
        case RewardType::Coins:
            return "coins";
        case RewardType::KnowledgePoints:
            return "reward.knowledge.points";
        case RewardType::ResearchPoints:
            return "reward.research.points";
        default:
            return "";
    }
}

const char* RewardOfferItem::GetBoosterDescription(RewardType type) {
    switch (type) {
        case RewardType::CoinBooster:
            return "reward.coin.booster";
        case RewardType::ResearchBooster:
            return "reward.research.booster";
        case RewardType::AutoTradeBooster:
            return "reward.auto.trade.booster";
        case RewardType::KnowledgeBooster:
            return "reward.knowledge.booster";
        default:
            return "";
    }
}

void RewardOfferItem::ConstructDescription(const RewardData<RewardObject>& rewardData) {
    const RewardType type = rewardData.RewardType();
    // A type that is neither a point nor a booster reward adds no parts, and only the refresh
    // below runs.
    if (IsPointReward(type)) {
        // "50 gems", "1 кристалл", "50 кристаллов": the noun in the form its number asks for.
        const std::string count = RewardCountText(rewardData.Count());
        _dynamicLocalization->Add({LocalizationValueType::Value, count});
        // The noun is already translated text, so it goes in as a value, not a key. It is chosen
        // from the same count string that is displayed, which keeps the two in agreement.
        _dynamicLocalization->Add(
            {LocalizationValueType::Value, QuelLibrary::LocalizationSpace::PluralNoun(GetPointDescription(type), count)});
    } else if (IsBoosterReward(type)) {
        // The count can hold other types than int; get_if then gives null and the duration is
        // written as 0 minutes. A coin booster holding the int 30 becomes its name's key followed
        // by the converter's text for 30.
        const int* minutes = std::get_if<int>(&rewardData.Count());
        _dynamicLocalization->Add({LocalizationValueType::Key, GetBoosterDescription(type)});
        _dynamicLocalization->Add({LocalizationValueType::Value,
                                   _minutesConverter->GetStringTime(minutes != nullptr ? *minutes : 0)});
    }
    _dynamicLocalization->Refresh();
}

}  // namespace Game::UI
