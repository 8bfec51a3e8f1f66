/*
 * Collects the `IPoolable` components of a tree at the time of the call and calls the matching
 * hook on each, in the order the search returns them.
 */
#include "gui/core/pool/PoolableUtils.h"

#include "gui/core/pool/IPoolable.h"

namespace Vantoru::Gui::GuiPool::PoolableUtils {

void NotifySpawn(const SceneObject& root) {
    for (const Handle<IPoolable> poolable : root.GetComponentsInChildren<IPoolable>(Include::Inactive)) {
        poolable->OnSpawn();
    }
}

void NotifyUnspawn(const SceneObject& root) {
    for (const Handle<IPoolable> poolable : root.GetComponentsInChildren<IPoolable>(Include::Inactive)) {
        poolable->OnUnspawn();
    }
}

} // namespace Vantoru::Gui::GuiPool::PoolableUtils
