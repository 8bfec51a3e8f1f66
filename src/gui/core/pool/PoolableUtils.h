#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Namespaces.h"

/// Tells the `IPoolable` components of a tree, inactive ones included, that it was handed out or taken back.
namespace Vantoru::Gui::GuiPool::PoolableUtils {

void NotifySpawn(const SceneObject& root);
void NotifyUnspawn(const SceneObject& root);

} // namespace Vantoru::Gui::GuiPool::PoolableUtils
