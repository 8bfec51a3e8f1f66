#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Tarnwick::Common::Creator {

/// Marks where authoring tools put the framework's modules. It does nothing in the game.
class ModuleManagersCreator : public Behaviour {
    ENGINE_TYPE(ModuleManagersCreator);
};

} // namespace Tarnwick::Common::Creator
