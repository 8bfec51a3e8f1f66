#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Tarnwick::Common::Creator {

/// Marks where authoring tools remove infos. It does nothing in the game.
class InfoCleaner : public Behaviour {
    ENGINE_TYPE(InfoCleaner);
};

} // namespace Tarnwick::Common::Creator
