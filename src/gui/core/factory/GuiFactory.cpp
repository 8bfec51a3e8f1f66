/*
 * Takes GUI objects from a spawn pool that is looked up once, at construction, by the name of the
 * wanted type.
 */
#include "gui/core/factory/GuiFactory.h"

#include "framework/logging/VantoruLog.h"
#include "gui/core/stack/Modal.h"

namespace Vantoru::Gui {

namespace {

constexpr const char* GuiPoolName = "GuiPool";

} // namespace

GuiFactory::GuiFactory() : _spawnPool(SpawnPool::Find(GuiPoolName)) {}

Handle<SceneObject> GuiFactory::CreateGuiObject(const TypeInfo& guiType) {
    return CreateObject(guiType);
}

Handle<SceneObject> GuiFactory::CreateModalObject() {
    return CreateObject(TypeOf<Modal>());
}

Handle<SceneObject> GuiFactory::CreateObject(const TypeInfo& type) {
    // The pool's key is the short type name. Without a pool or a match, the error is logged and
    // the caller gets an empty handle.
    const Handle<SceneObject> instance = _spawnPool ? _spawnPool->Spawn(type.Name()) : nullptr;
    if (!instance) {
        Utils::VantoruLog::LogErrorFormat("No such gui in GuiPool: {}", type.FullName());
    }
    return instance;
}

} // namespace Vantoru::Gui
