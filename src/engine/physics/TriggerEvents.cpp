/*
 * Registers the component under its type name, with no authored fields.
 */
#include "engine/physics/TriggerEvents.h"

#include "engine/content/Describe.h"

namespace Engine {

ENGINE_DESCRIBE(TriggerEvents, Component, "Engine.TriggerEvents") {}

} // namespace Engine
