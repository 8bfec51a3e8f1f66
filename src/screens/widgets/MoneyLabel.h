#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Engine {
class Text;
}

namespace Vantoru::Pellworth::AppManagers {
class MData;
}

namespace Vantoru::Pellworth::Gui {

/// Shows the player's money. It binds itself while it is enabled.
class MoneyLabel : public Behaviour {
    ENGINE_TYPE(MoneyLabel);

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    Task<> Bind();

    Handle<Text> label;
    Handle<AppManagers::MData> _data;
    CompositeDisposable _lifetimeDisposables;
    /// Changes on each disable, so that a bind that waited through one binds nothing.
    int _enablings = 0;
};

} // namespace Vantoru::Pellworth::Gui
