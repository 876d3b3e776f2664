#pragma once

#include "engine/component.h"
#include "rewards/offer.h"

namespace Game::UI {

class OfferWindow;

// Opens a pack in the small window when it has fewer than four rewards, else in the big one.
class PopupSelector final : public engine::Component {
public:
    static constexpr std::size_t BigWindowRewards = 4;

    PopupSelector(OfferWindow* smallOfferWindow, OfferWindow* bigOfferWindow)
        : _smallOfferWindow(smallOfferWindow), _bigOfferWindow(bigOfferWindow) {}

    void Awake() override;
    // The window used.
    OfferWindow& Open(const OfferData& offerData);

private:
    OfferWindow* _smallOfferWindow;
    OfferWindow* _bigOfferWindow;
};

}  // namespace Game::UI
