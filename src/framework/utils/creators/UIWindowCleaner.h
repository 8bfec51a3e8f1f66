#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Tarnwick::Common::Creator {

/// Marks where authoring tools remove UI windows. It does nothing in the game.
class UIWindowCleaner : public Behaviour {
    ENGINE_TYPE(UIWindowCleaner);
};

} // namespace Tarnwick::Common::Creator
