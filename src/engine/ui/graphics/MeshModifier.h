#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/UiMesh.h"

namespace Engine {

/// Reworks the mesh of the graphic on its object before it is drawn. Several apply in the order of the components.
class MeshModifier : public Behaviour {
    ENGINE_TYPE(MeshModifier);

public:
    virtual void ModifyMesh(UiMesh& mesh) = 0;
};

} // namespace Engine
