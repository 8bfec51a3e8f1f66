#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Tarnwick::Common::Creator {

/// Marks where authoring tools put new systems. It does nothing in the game.
class SystemsCreator : public Behaviour {
    ENGINE_TYPE(SystemsCreator);
};

} // namespace Tarnwick::Common::Creator
