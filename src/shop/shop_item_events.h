#pragma once

#include <string>

#include "base/event.h"

namespace Game::Purchasing {

// Raised by every shop item after a successful purchase: its picture and its title key.
using PurchasedEvent = Event<const std::string& /*sprite*/, const std::string& /*name*/>;

}  // namespace Game::Purchasing
