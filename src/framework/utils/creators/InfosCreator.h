#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Tarnwick::Common::Creator {

/// Marks where authoring tools put new infos. It does nothing in the game.
class InfosCreator : public Behaviour {
    ENGINE_TYPE(InfosCreator);
};

} // namespace Tarnwick::Common::Creator
