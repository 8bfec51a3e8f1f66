#pragma once

#include "engine/core/OrderedSet.h"
#include "engine/scene/Transform.h"
#include "framework/Namespaces.h"

namespace Vantoru::Gui::GuiPool {

/// The free and the handed-out copies of one template. Free copies wait inactive under the parent; the newest
/// freed one goes out first.
class Pool {
public:
    Pool(Handle<SceneObject> prefab, Handle<Transform> parent);
    /// Its copies that outlive it no longer lead back to it.
    ~Pool();
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    /// Active, and made when none is free.
    Handle<SceneObject> Spawn();
    /// A copy's T, under `parent` with an identity pose; with `saveOffests` it takes the template's rectangle
    /// offsets.
    template <class T>
    Handle<T> SpawnInParent(Handle<Transform> parent, bool saveOffests) {
        return SpawnInParent(parent, saveOffests)->template GetComponent<T>();
    }
    Handle<SceneObject> SpawnInParent(Handle<Transform> parent, bool saveOffests);
    /// Takes a handed-out copy back; any other object is left alone, with an error.
    void Unspawn(Handle<SceneObject> go);
    /// Makes `count` free copies.
    void Allocate(int count);

    std::size_t FreeCount() const { return _freeObjects.size(); }

private:
    Handle<SceneObject> _prefab;
    Handle<Transform> _parent;
    /// The last one is the next to go.
    std::vector<Handle<SceneObject>> _freeObjects;
    OrderedSet<Handle<SceneObject>> _spawnedObjects;
};

} // namespace Vantoru::Gui::GuiPool
