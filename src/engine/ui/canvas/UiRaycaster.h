#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {

/// Lets the pointer find the graphics of the canvas on its object. A nested canvas without one does as its parent.
class UiRaycaster : public Behaviour {
    ENGINE_TYPE(UiRaycaster);
};

} // namespace Engine
