/*
 * Lets a pooled copy return itself through its back pointer, and does nothing without a pool.
 */
#include "gui/core/pool/PoolComponent.h"

#include "engine/content/Describe.h"
#include "gui/core/pool/Pool.h"

namespace Vantoru::Gui::GuiPool {

ENGINE_DESCRIBE(PoolComponent, Component, "Vantoru.Gui.GuiPool.PoolComponent") {}

void PoolComponent::Unspawn() {
    if (Pool) {
        Pool->Unspawn(&Owner());
    }
}

} // namespace Vantoru::Gui::GuiPool
