#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "engine/component.h"
#include "engine/widgets/object_template.h"
#include "platform/purchasing.h"
#include "rewards/offer.h"
#include "rewards/purchase_processor.h"
#include "rewards/reward_calculator.h"
#include "screens/rewards/reward_game_state.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
namespace QuelLibrary::LocalizationSpace {
class LocalizedText;
}
namespace QuelLibrary::UI {
class IWindowAnimation;
}

namespace Game::UI {

class RewardOfferItem;

// A real-money pack in a pop-up: its title, picture and priced content, and a buy button
// that buys the pack's store product. The window credits nothing itself: the run's purchase
// processor credits the transaction (the amounts shown, told to it when the window opens),
// records it and saves, in one save; the window then raises Purchased and closes. A completion
// that arrives after the window closed (or opened again for another pack) is credited by the
// processor all the same: the player has paid for it.
class OfferWindow final : public engine::Component {
public:
    struct Fields {
        const engine::ObjectTemplate* itemTemplate = nullptr;
        engine::GameObject* parentItems = nullptr;
        QuelLibrary::LocalizationSpace::LocalizedText* name = nullptr;
        engine::Image* icon = nullptr;
        engine::Button* buyButton = nullptr;
        // Shows the store's price of the product, when the store knows it.
        engine::Text* priceText = nullptr;
        // The window's own title: the daily offer's key for the daily offer, the pack's name
        // for a chest opened from the shop, so a chest's contents never read as today's offer.
        QuelLibrary::LocalizationSpace::LocalizedText* windowTitle = nullptr;
        std::string dailyTitleKey;
    };

    explicit OfferWindow(Fields fields) : _fields(fields) {}

    // The purchase succeeded and the pack was credited.
    Event<> Purchased;

    void Construct(RewardGameState& gameState, Platform::IStoreListener* storeListener,
                   PurchaseProcessor* processor);

    QuelLibrary::UI::IWindowAnimation& WindowAnimation();
    void Open(const OfferData& offer);
    void Open(const OfferData& offer, std::vector<ExtendedRewardData<RewardObject>> rewards);

    void Awake() override;
    void OnHide() override;

    const std::string& ProductId() const { return _productId; }
    const std::vector<ExtendedRewardData<RewardObject>>& Rewards() const { return _rewards; }
    const std::vector<RewardOfferItem*>& Items() const { return _rewardItems; }

    // Starts the purchase of the product on offer.
    void Buy();

private:
    void Show(const OfferData& offer, std::vector<ExtendedRewardData<RewardObject>> rewards,
              const std::string& titleKey);
    void ClearItems();
    void OnCredited(const Platform::StoreTransaction& transaction);

    Fields _fields;
    RewardGameState* _gameState = nullptr;
    Platform::IStoreListener* _storeListener = nullptr;
    QuelLibrary::UI::IWindowAnimation* _windowAnimation = nullptr;
    PurchaseProcessor* _processor = nullptr;
    std::unique_ptr<RewardCalculator> _rewardCalculator;
    std::vector<ExtendedRewardData<RewardObject>> _rewards;
    std::vector<engine::GameObject*> _itemRoots;
    std::vector<RewardOfferItem*> _rewardItems;
    std::string _productId;
    // This opening's pack was bought: a repeated report of it changes nothing.
    bool _isIssued = false;
    // A purchase is under way: presses wait for the store's answer.
    std::shared_ptr<bool> _purchasing = std::make_shared<bool>(false);
    Subscription _buyClicked;
    Subscription _credited;
};

}  // namespace Game::UI
