#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// A named pool of reusable copies of templates; the free ones wait inactive under its object. Every instance has
/// been enabled once before it is first handed out.
class SpawnPool : public Component {
    ENGINE_TYPE(SpawnPool);

public:
    /// The pool of that name, from its `WhenCreated` on; otherwise an empty handle.
    static Handle<SpawnPool> Find(const std::string& poolName);

    /// An active instance of the listed template of that name, under the pool; empty when there is no such template.
    Handle<SceneObject> Spawn(std::string_view templateName);
    /// An active instance under the pool. The template need not be listed.
    Handle<SceneObject> Spawn(Handle<SceneObject> original);
    /// The same, placed in the world before it is activated; under `parent` if there is one.
    Handle<SceneObject> Spawn(Handle<SceneObject> original, Vec3 position, Quat rotation,
                              Handle<Transform> parent = {});

    /// Deactivates the instance and frees it. One that is not out from this pool is left alone, with an error.
    void Despawn(Handle<SceneObject> instance);

private:
    struct Entry {
        Handle<SceneObject> original;
        int preload = 0;

        void Fields(auto& field) {
            field("template", original);
            field("preload", preload);
        }
    };

    void Validate() override;
    void WhenCreated() override;
    void WhenEnabled() override;

    Handle<SceneObject> MakeInstance(Handle<SceneObject> original);
    Handle<SceneObject> Take(Handle<SceneObject> original, Handle<Transform> parent);

    std::string _poolName;
    std::vector<Entry> _templates;
    /// By template.
    OrderedMap<Handle<SceneObject>, std::vector<Handle<SceneObject>>> _free;
    /// From instance to template.
    OrderedMap<Handle<SceneObject>, Handle<SceneObject>> _spawned;
    bool _preloaded = false;
};

} // namespace Engine
