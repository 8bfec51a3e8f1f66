/*
 * Finds or makes the pool for a template and routes spawns and returns to it. Spawn looks the pool
 * up by the template's handle, while Unspawn needs no lookup, since the copy's own PoolComponent
 * leads to its pool. GetInstance makes the manager object on the first request.
 */
#include "gui/core/pool/PoolManager.h"

#include "engine/content/Describe.h"
#include "engine/core/Lifetime.h"
#include "engine/core/RunState.h"
#include "gui/core/pool/PoolComponent.h"

namespace Vantoru::Gui::GuiPool {

namespace {

struct ThePoolManager {
    Handle<PoolManager> instance;
};

} // namespace

ENGINE_DESCRIBE(PoolManager, Behaviour, "Vantoru.Gui.GuiPool.PoolManager") {}

Handle<SceneObject> PoolManager::Spawn(Handle<SceneObject> prefab) {
    return GetPool(prefab).Spawn();
}

void PoolManager::Unspawn(Handle<SceneObject> go) {
    if (const Handle<PoolComponent> pooled = go->GetComponent<PoolComponent>(); pooled && pooled->Pool) {
        pooled->Pool->Unspawn(go);
    } else {
        Destroy(go);
    }
}

Pool& PoolManager::GetPool(Handle<SceneObject> prefab) {
    PoolManager& manager = GetInstance();
    if (std::unique_ptr<Pool>* found = manager._pools.Find(prefab)) {
        return **found;
    }
    auto pool = std::make_unique<Pool>(prefab, &manager.GetTransform());
    // Taken before the move empties `pool`; it stays valid because the heap object itself does not
    // move.
    Pool& made = *pool;
    manager._pools.Add(prefab, std::move(pool));
    return made;
}

PoolManager& PoolManager::GetInstance() {
    Handle<PoolManager>& instance = RunState<ThePoolManager>().instance;
    if (!instance) {
        instance = SceneObject::Create("PoolManager")->AddComponent<PoolManager>();
    }
    return *instance;
}

} // namespace Vantoru::Gui::GuiPool
