#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Tarnwick::Common::Creator {

/// Marks where authoring tools put the application's managers. It does nothing in the game.
class AppManagersCreator : public Behaviour {
    ENGINE_TYPE(AppManagersCreator);
};

} // namespace Tarnwick::Common::Creator
