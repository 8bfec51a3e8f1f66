/*
 * Describes the group's fields and offers alpha as a property too, whose setter clamps each write
 * to between 0 and 1.
 */
#include "engine/ui/canvas/OpacityGroup.h"

#include "engine/content/Describe.h"

namespace Engine {

ENGINE_DESCRIBE(OpacityGroup, Behaviour, "Engine.OpacityGroup") {
    type.Attribute(OnePerObject());
    type.Field("alpha", &OpacityGroup::_alpha);
    type.Field("blocksInput", &OpacityGroup::_blocksInput);
    type.Field("interactable", &OpacityGroup::_interactable);
    type.Property("alpha", &OpacityGroup::Alpha, &OpacityGroup::SetAlpha);
}

} // namespace Engine
