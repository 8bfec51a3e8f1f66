/*
 * Registers the layout behaviours' common base as an abstract type.
 */
#include "engine/ui/layout/LayoutBehaviour.h"

#include "engine/content/Describe.h"

namespace Engine {

ENGINE_DESCRIBE(LayoutBehaviour, UiBehaviour, "Engine.LayoutBehaviour") {
    type.Abstract();
}

} // namespace Engine
