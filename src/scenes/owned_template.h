#pragma once

#include <utility>

#include "engine/component.h"
#include "engine/widgets/object_template.h"

namespace Game::Scenes {

// Keeps a list's entry template alive as long as the screen that creates entries from it: a
// template made from content values cannot be a static, and the presenter only points at it.
class OwnedTemplate final : public engine::Component {
public:
    explicit OwnedTemplate(engine::ObjectTemplate objectTemplate) : _template(std::move(objectTemplate)) {}
    const engine::ObjectTemplate& Template() const { return _template; }

private:
    engine::ObjectTemplate _template;
};

}  // namespace Game::Scenes
