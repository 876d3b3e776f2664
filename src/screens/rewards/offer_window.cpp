/*
 * Displays an offer pack and sells it through the store. Each Open makes a new Sale holding the
 * product, the rewards shown and an issued flag; Buy passes that Sale to the purchase callback,
 * and Credit pays it at most once. A purchase that finishes late therefore pays what was on screen
 * when it was started, even if another pack has been opened since.
 */
#include "screens/rewards/offer_window.h"

#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "localization/localized_text.h"
#include "screens/rewards/reward_offer_item.h"
#include "ui/required.h"
#include "ui/window_animation.h"

namespace Game::UI {

void OfferWindow::Awake() {
    using QuelLibrary::UI::Required;
    Required(_fields.itemTemplate, *this, "OfferWindow", "reward-line template");
    Required(_fields.parentItems, *this, "OfferWindow", "reward-line container");
    Required(_fields.buyButton, *this, "OfferWindow", "buy button");
    _buyClicked = _fields.buyButton->OnClick.Subscribe([this] { Buy(); });
}

void OfferWindow::Construct(RewardGameState& gameState, Platform::IStoreListener* storeListener) {
    _gameState = &gameState;
    _storeListener = storeListener;
    _rewardCalculator = std::make_unique<RewardCalculator>(gameState.Factories, gameState.Knowledges,
                                                           gameState.Researches.ResearchLevel());
    _accrualReward = std::make_unique<AccrualRewardDailyBonus>(gameState.Currency, gameState.Researches,
                                                               gameState.Boosters);
}

QuelLibrary::UI::IWindowAnimation& OfferWindow::WindowAnimation() {
    if (_windowAnimation == nullptr) {
        _windowAnimation = GameObject().GetComponent<QuelLibrary::UI::IWindowAnimation>();
        if (_windowAnimation == nullptr)
            throw std::invalid_argument("OfferWindow on '" + GameObject().Name() +
                                        "' has no window animation");
    }
    return *_windowAnimation;
}

void OfferWindow::Open(const OfferData& offer) {
    // The calculator exists only after Construct. The overload below takes finished rewards and
    // does not need it.
    QuelLibrary::UI::Required(_rewardCalculator.get(), *this, "OfferWindow", "game state");
    Open(offer, _rewardCalculator->GetRewards(offer.Content));
}

void OfferWindow::Open(const OfferData& offer, std::vector<ExtendedRewardData<RewardObject>> rewards) {
    if (_fields.name != nullptr) _fields.name->SetKey(offer.Name);
    if (_fields.icon != nullptr) _fields.icon->SetSprite(offer.Icon);
    _productId = offer.ProductId;
    if (_fields.tmpPrice != nullptr) {
        // Without a store or a matching product the price text is emptied, so the price of an
        // earlier offer does not stay visible.
        const Platform::StoreProduct* product =
            _storeListener != nullptr ? _storeListener->FindProduct(_productId) : nullptr;
        _fields.tmpPrice->SetText(product != nullptr ? product->DisplayPrice : std::string());
    }
    _rewards = std::move(rewards);
    // The Sale keeps its own copy of the rewards, and a new object is made for each opening.
    // Reusing the old one would let a pending purchase pay the contents of a different pack.
    _sale = std::make_shared<Sale>(Sale{_productId, _rewards, false});
    // Open can be called again without a hide in between, so lines of the previous offer are
    // removed here as well.
    ClearItems();
    for (const auto& reward : _rewards) {
        engine::GameObject& root = _fields.itemTemplate->Instantiate(*_fields.parentItems);
        _itemRoots.push_back(&root);
        if (auto* item = root.GetComponentInChildren<RewardOfferItem>()) {
            item->Init(reward);
            _rewardItems.push_back(item);
        }
    }
    WindowAnimation().Open();
}

void OfferWindow::OnHide() {
    ClearItems();
}

void OfferWindow::ClearItems() {
    for (engine::GameObject* root : _itemRoots) root->Destroy();
    _itemRoots.clear();
    _rewardItems.clear();
}

void OfferWindow::Buy() {
    // An issued sale cannot be bought again from the same opening; another purchase needs a new
    // Open.
    if (_storeListener == nullptr || _sale == nullptr || _sale->isIssued || _productId.empty()) return;
    // The callback may run after this window is gone. The weak pointer is tested before any member
    // is used, and the captured shared pointer keeps the Sale itself alive.
    const std::weak_ptr<char> alive = _alive;
    const std::shared_ptr<Sale> sale = _sale;
    _storeListener->InitiatePurchase(
        sale->productId,
        [this, alive, sale](const Platform::StoreProduct& product, Platform::PurchaseResult result) {
            if (alive.expired() || result != Platform::PurchaseResult::Completed) return;
            // A completed result for some other product must not pay out this sale.
            if (product.Id != sale->productId) return;
            Credit(sale);
        });
}

// Credits a product reported from outside the Buy callback, but only when it matches the current
// sale. If both routes report the same sale, the issued flag lets just the first one pay.
void OfferWindow::IssueReward(const Platform::StoreProduct& product) {
    if (_sale != nullptr && product.Id == _sale->productId) Credit(_sale);
}

void OfferWindow::Credit(const std::shared_ptr<Sale>& sale) {
    if (_gameState == nullptr || sale->isIssued) return;
    // Set before the rewards are added, so a nested or repeated call for this sale returns at the
    // check above.
    sale->isIssued = true;
    _accrualReward->AccrueRewards(sale->rewards);
    // Saved after the rewards are added, so that the save includes them, and before listeners of
    // Purchased run.
    if (_gameState->SaveData) _gameState->SaveData();
    Purchased.Invoke();
    // Only the sale on display closes the window. If pack A completes while pack B is open, A is
    // paid and B stays open; a hidden window is paid without a close.
    if (sale == _sale && IsShown()) WindowAnimation().Close();
}

}  // namespace Game::UI
