/*
 * Shows a pack with its reward lines and follows its purchase to the end. Both Open overloads meet
 * in Show, which stores the product id and rewards, reports them to the processor, builds the
 * lines and starts the opening animation. Buy then asks the store, and the result comes back by
 * two separate ways: the store's callback ends the wait, while the processor's Credited event
 * reaches OnCredited, which raises Purchased and closes the window.
 */
#include "screens/rewards/offer_window.h"

#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "localization/live/localized_text.h"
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

void OfferWindow::Construct(RewardGameState& gameState, Platform::IStoreListener* storeListener,
                            PurchaseProcessor* processor) {
    _gameState = &gameState;
    _storeListener = storeListener;
    _processor = processor;
    _rewardCalculator = std::make_unique<RewardCalculator>(gameState.Factories, gameState.Knowledges,
                                                           gameState.Researches.ResearchLevel());
    if (processor != nullptr)
        _credited = processor->Credited.Subscribe(
            [this](const Platform::StoreTransaction& transaction) { OnCredited(transaction); });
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
    // The calculator exists only after Construct; the other overload takes rewards already priced
    // and does not need it.
    QuelLibrary::UI::Required(_rewardCalculator.get(), *this, "OfferWindow", "game state");
    Show(offer, _rewardCalculator->GetRewards(offer.Content), _fields.dailyTitleKey);
}

void OfferWindow::Open(const OfferData& offer, std::vector<ExtendedRewardData<RewardObject>> rewards) {
    Show(offer, std::move(rewards), offer.Name);
}

void OfferWindow::Show(const OfferData& offer, std::vector<ExtendedRewardData<RewardObject>> rewards,
                       const std::string& titleKey) {
    if (_fields.windowTitle != nullptr && !titleKey.empty()) _fields.windowTitle->SetKey(titleKey);
    if (_fields.name != nullptr) _fields.name->SetKey(offer.Name);
    if (_fields.icon != nullptr) _fields.icon->SetSprite(offer.Icon);
    _productId = offer.ProductId;
    if (_fields.priceText != nullptr) {
        const Platform::StoreProduct* product =
            _storeListener != nullptr ? _storeListener->FindProduct(_productId) : nullptr;
        // Without a store listener or a matching product the text is blanked, so the previous
        // pack's price does not linger.
        _fields.priceText->SetText(product != nullptr ? product->DisplayPrice : std::string());
    }
    _rewards = std::move(rewards);
    _isIssued = false;
    // What the lines show is what a purchase of this pack pays.
    if (_processor != nullptr) _processor->Show(_productId, _rewards);
    // Open can be called again without a hide in between, so the lines of the previous pack go
    // first.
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
    // _purchasing outlasts a reopening: while pack A waits for the store, a press on pack B does
    // nothing. The callback holds its own shared_ptr to the flag and not the window, so it can
    // still write to the flag after the window is destroyed.
    if (_storeListener == nullptr || _isIssued || *_purchasing || _productId.empty()) return;
    *_purchasing = true;
    // The store's answer only ends the wait: a completed purchase has reached the processor
    // first, which credited it and told this window; a cancelled or failed one changes nothing.
    _storeListener->InitiatePurchase(
        _productId, [purchasing = _purchasing](const Platform::StoreProduct&, Platform::PurchaseResult) {
            *purchasing = false;
        });
}

void OfferWindow::OnCredited(const Platform::StoreTransaction& transaction) {
    // If pack A is credited after the window was reopened for pack B, the ids differ and B stays
    // open.
    if (_isIssued || transaction.Product.Id != _productId || _productId.empty()) return;
    // Set before Purchased is raised, so a listener that triggers another credit of this product
    // does not raise it twice.
    _isIssued = true;
    Purchased.Invoke();
    // _productId survives a hide, so a late credit still raises Purchased and only the close is
    // skipped.
    if (IsShown()) WindowAnimation().Close();
}

}  // namespace Game::UI
