#pragma once

namespace Vantoru::Gui::GuiPool {

/// A component that hears when its object is handed out of a pool and back.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnSpawn() = 0;
    virtual void OnUnspawn() = 0;
};

} // namespace Vantoru::Gui::GuiPool
