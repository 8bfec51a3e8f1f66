#pragma once

#include "framework/ecs/EntityComponent.h"

#include <vector>

namespace Vantoru::Tressel::Components {

/// Decoration that is flipped on and off at each change of level.
class CEnvironment : public Ombrix::Core::EntityComponent<CEnvironment> {
    ENGINE_TYPE(CEnvironment);

public:
    std::vector<Handle<SceneObject>> environments;
};

} // namespace Vantoru::Tressel::Components
