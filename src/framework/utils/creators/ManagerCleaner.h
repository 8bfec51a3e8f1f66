#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Tarnwick::Common::Creator {

/// Marks where authoring tools remove managers. It does nothing in the game.
class ManagerCleaner : public Behaviour {
    ENGINE_TYPE(ManagerCleaner);
};

} // namespace Tarnwick::Common::Creator
