#include "engine/RegisterTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SpawnPool.h"
#include "engine/scene/Transform.h"

namespace Engine {

void RegisterTypes(TypeRegistry& types) {
    types.Add<LayerSettings, Transform, SpawnPool>();
}

} // namespace Engine
