#pragma once

namespace Game {
class ShopWindow;
class OfferPurchaseGemsWindow;
class ReceivedShopItemWindow;
}  // namespace Game

namespace Game::Scenes {

struct GameScreens;

struct ShopWindowParts {
    ShopWindow* shop = nullptr;
    ReceivedShopItemWindow* received = nullptr;
    OfferPurchaseGemsWindow* gemsOffer = nullptr;
};

// The shop window with its six pages, the purchase confirmation and the gems offer; the bottom
// bar's shop button opens it. Also hands the start-up sequence its first step: obtaining the
// store listener.
ShopWindowParts BuildShopWindow(GameScreens& screens);

}  // namespace Game::Scenes
