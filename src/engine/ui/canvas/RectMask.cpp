/*
 * Describes the mask, which has no fields of its own.
 */
#include "engine/ui/canvas/RectMask.h"

#include "engine/content/Describe.h"

namespace Engine {

ENGINE_DESCRIBE(RectMask, UiBehaviour, "Engine.RectMask") {
    type.Attribute(OnePerObject());
}

} // namespace Engine
