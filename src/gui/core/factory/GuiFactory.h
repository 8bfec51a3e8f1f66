#pragma once

#include "engine/scene/SpawnPool.h"
#include "framework/Namespaces.h"

#include <typeindex>
#include <unordered_map>

namespace Vantoru::Gui {

/// Spawns GUI objects from the spawn pool "GuiPool", by the last dotted part of their controller type's name.
class GuiFactory {
public:
    /// Finds the pool as it stands now.
    GuiFactory();
    virtual ~GuiFactory() = default;
    GuiFactory(const GuiFactory&) = delete;
    GuiFactory& operator=(const GuiFactory&) = delete;

    /// An active instance, or empty when the pool has no such template.
    virtual Handle<SceneObject> CreateGuiObject(const TypeInfo& guiType);
    template <Described T>
    Handle<SceneObject> CreateGuiObject() {
        return CreateGuiObject(TypeOf<T>());
    }
    /// The shade, from the template "Modal".
    virtual Handle<SceneObject> CreateModalObject();

private:
    Handle<SceneObject> CreateObject(const TypeInfo& type);

    Handle<SpawnPool> _spawnPool;
    /// Unused.
    [[maybe_unused]] std::unordered_map<const TypeInfo*, Handle<SceneObject>> _reusingObjects;
};

} // namespace Vantoru::Gui
