#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Tarnwick::Common::Creator {

/// Marks where authoring tools put the application object. It does nothing in the game.
class AppCreator : public Behaviour {
    ENGINE_TYPE(AppCreator);
};

} // namespace Tarnwick::Common::Creator
