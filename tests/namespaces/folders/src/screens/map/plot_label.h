#pragma once

// Defined in the model's namespace from a screen's folder: refused.
namespace Game {
class PlotLabel {};
}  // namespace Game
