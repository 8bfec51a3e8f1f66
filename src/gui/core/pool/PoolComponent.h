#pragma once

#include "engine/scene/Component.h"
#include "framework/Namespaces.h"

namespace Vantoru::Gui::GuiPool {

class Pool;

/// Leads from a pooled copy back to its pool.
class PoolComponent : public Component {
    ENGINE_TYPE(PoolComponent);

public:
    /// Gives its object back to the pool.
    void Unspawn();

    /// Not authored; empty once the pool has gone.
    GuiPool::Pool* Pool = nullptr;
};

} // namespace Vantoru::Gui::GuiPool
