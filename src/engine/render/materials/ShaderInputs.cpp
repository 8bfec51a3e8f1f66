/*
 * Takes the globally published shader inputs from the shared run state.
 */
#include "engine/render/materials/ShaderInputs.h"

#include "engine/core/RunState.h"

namespace Engine {

ShaderInputs& ShaderInputs::Global() {
    return RunState<ShaderInputs>();
}

} // namespace Engine
