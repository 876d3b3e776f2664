#pragma once

#include "engine/component.h"

namespace QuelLibrary::UI {

class IWindowAnimation;

// The loading screen; others open it and wait for its Opened.
class LoadingWindow final : public engine::Component {
public:
    // The animation on the same root view, looked up at first use and kept. Throws when the
    // scene gave the loading screen none.
    IWindowAnimation& WindowAnimation();

private:
    IWindowAnimation* _windowAnimation = nullptr;
};

}  // namespace QuelLibrary::UI
