#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Tarnwick::Common::Creator {

/// Marks what the authoring tools share between their creators. It does nothing in the game.
class CreatorShared : public Behaviour {
    ENGINE_TYPE(CreatorShared);
};

} // namespace Tarnwick::Common::Creator
