#pragma once

#include "platform/clipboard.h"

namespace Game::Desktop {

// The desktop's clipboard through SDL (the video subsystem must be up).
class SdlClipboard final : public Platform::IClipboard {
public:
    bool SetText(const std::string& text) override;
    std::optional<std::string> GetText() override;
};

}  // namespace Game::Desktop
