/*
 * Runs the cycle that derived widgets fill in with `ResolveMore` and `Bind`: enabling clears old
 * subscriptions, waits and binds, and disabling clears them.
 */
#include "screens/widgets/DataBoundWidget.h"

#include "engine/content/Describe.h"
#include "framework/managers/Managers.h"
#include "shell/managers/MData.h"

namespace Vantoru::Pellworth::Gui {

ENGINE_DESCRIBE(DataBoundWidget, Behaviour, "Vantoru.Pellworth.Gui.DataBoundWidget") {}

void DataBoundWidget::WhenEnabled() {
    [[maybe_unused]] const Task<> binding = Rebind();
}

void DataBoundWidget::WhenDisabled() {
    _lifetimeDisposables.Clear();
}

Task<> DataBoundWidget::Rebind() {
    _lifetimeDisposables.Clear();
    const int enabling = ++_enablings;
    _data = co_await Tarnwick::Common::ManagersCore::Managers::ResolveAsync<AppManagers::MData>();
    if (!_data || enabling != _enablings || !IsActiveAndEnabled()) {
        co_return;
    }
    const bool ready = co_await ResolveMore();
    // Tested again because the widget may change during this second wait; the count catches a
    // switch off and on, which `IsActiveAndEnabled` alone would miss.
    if (ready && enabling == _enablings && IsActiveAndEnabled()) {
        Bind();
    }
}

} // namespace Vantoru::Pellworth::Gui
