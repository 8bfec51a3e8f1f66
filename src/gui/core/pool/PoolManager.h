#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"
#include "gui/core/pool/Pool.h"

namespace Vantoru::Gui::GuiPool {

/// Keeps one pool per template, on an object "PoolManager" that is made on first use and goes with the scene.
class PoolManager : public Behaviour {
    ENGINE_TYPE(PoolManager);

public:
    static Handle<SceneObject> Spawn(Handle<SceneObject> prefab);
    /// Back to its pool, or destroyed when it comes from none.
    static void Unspawn(Handle<SceneObject> go);
    /// Made on first use, with its free copies under the manager.
    static GuiPool::Pool& GetPool(Handle<SceneObject> prefab);

private:
    static PoolManager& GetInstance();

    OrderedMap<Handle<SceneObject>, std::unique_ptr<GuiPool::Pool>> _pools;
};

} // namespace Vantoru::Gui::GuiPool
