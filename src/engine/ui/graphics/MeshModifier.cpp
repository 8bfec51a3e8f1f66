/*
 * Registers the mesh modifiers' common base, which has no fields.
 */
#include "engine/ui/graphics/MeshModifier.h"

#include "engine/content/Describe.h"

namespace Engine {

ENGINE_DESCRIBE(MeshModifier, Behaviour, "Engine.MeshModifier") {}

} // namespace Engine
