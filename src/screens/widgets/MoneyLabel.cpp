#include "screens/widgets/MoneyLabel.h"

#include "engine/content/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "framework/managers/Managers.h"
#include "shell/managers/MData.h"

namespace Vantoru::Pellworth::Gui {

ENGINE_DESCRIBE(MoneyLabel, Behaviour, "Vantoru.Pellworth.Gui.MoneyLabel") {
    type.Field("label", &MoneyLabel::label);
}

void MoneyLabel::WhenEnabled() {
    [[maybe_unused]] const Task<> binding = Bind();
}

void MoneyLabel::WhenDisabled() {
    ++_enablings;
    _lifetimeDisposables.Clear();
}

Task<> MoneyLabel::Bind() {
    _lifetimeDisposables.Clear();
    const int enabling = _enablings;
    _data = co_await Tarnwick::Common::ManagersCore::Managers::ResolveAsync<AppManagers::MData>();
    if (enabling != _enablings || !IsActiveAndEnabled() || !_data) {
        co_return;
    }
    _data->Money
        .Subscribe([this](int money) {
            if (label) {
                label->SetText(std::to_string(money));
            }
        })
        .AddTo(_lifetimeDisposables);
}

} // namespace Vantoru::Pellworth::Gui
