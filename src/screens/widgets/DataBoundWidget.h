#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Vantoru::Pellworth::AppManagers {
class MData;
}

namespace Vantoru::Pellworth::Gui {

/// A widget bound to the saved data while it is enabled: each enabling waits for `MData`, and for whatever else the
/// widget needs, then binds; each disabling drops the binding, and a bind still waiting then binds nothing.
class DataBoundWidget : public Behaviour {
    ENGINE_TYPE(DataBoundWidget);

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// Waits for what the widget needs besides `MData`; false when it did not come.
    virtual Task<bool> ResolveMore() { co_return true; }
    /// Subscribes into `_lifetimeDisposables`, with `_data` at hand.
    virtual void Bind() = 0;

    Handle<AppManagers::MData> _data;
    CompositeDisposable _lifetimeDisposables;

private:
    Task<> Rebind();

    /// Counts the enablings, so that a bind still waiting for an earlier one binds nothing.
    int _enablings = 0;
};

} // namespace Vantoru::Pellworth::Gui
