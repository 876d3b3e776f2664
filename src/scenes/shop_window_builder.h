#pragma once

namespace Game {
namespace Purchasing {
class OfferPurchaseGemsWindow;
class ReceivedShopItemWindow;
class ShopWindow;
}  // namespace Purchasing
}  // namespace Game

namespace Game::Scenes {

struct GameScreens;

struct ShopWindowParts {
    Purchasing::ShopWindow* shop = nullptr;
    Purchasing::ReceivedShopItemWindow* received = nullptr;
    Purchasing::OfferPurchaseGemsWindow* gemsOffer = nullptr;
};

// The shop window with its six pages, the purchase confirmation and the gems offer; the bottom
// bar's shop button opens it. Also hands the start-up sequence its first step: obtaining the
// store listener.
ShopWindowParts BuildShopWindow(GameScreens& screens);

}  // namespace Game::Scenes
