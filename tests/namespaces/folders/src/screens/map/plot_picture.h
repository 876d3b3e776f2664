#pragma once

// Declares a model type ahead and defines its own in the folder's namespace: accepted.
namespace Game {
class FactoryResource;
template <typename T>
class IProfitCalculator;
}  // namespace Game

namespace Game::UI {
namespace {
constexpr int Side = 4;
}
class PlotPicture {
    int _side = Side;
};
}  // namespace Game::UI
