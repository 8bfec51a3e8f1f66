/*
 * Describes a fieldless marker that `GraphicStack` looks for on canvases.
 */
#include "engine/ui/canvas/UiRaycaster.h"

#include "engine/content/Describe.h"

namespace Engine {

ENGINE_DESCRIBE(UiRaycaster, Behaviour, "Engine.UiRaycaster") {
    type.Attribute(OnePerObject());
}

} // namespace Engine
