#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Tarnwick::Common::Creator {

/// Marks where authoring tools remove systems. It does nothing in the game.
class SystemCleaner : public Behaviour {
    ENGINE_TYPE(SystemCleaner);
};

} // namespace Tarnwick::Common::Creator
