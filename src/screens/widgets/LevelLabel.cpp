#include "screens/widgets/LevelLabel.h"

#include "engine/content/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "framework/managers/Managers.h"
#include "shell/managers/MData.h"

namespace Vantoru::Pellworth::Gui {

ENGINE_DESCRIBE(LevelLabel, Behaviour, "Vantoru.Pellworth.Gui.LevelLabel") {
    type.Field("label", &LevelLabel::label);
}

void LevelLabel::WhenEnabled() {
    [[maybe_unused]] const Task<> binding = Bind();
}

void LevelLabel::WhenDisabled() {
    ++_enablings;
    _lifetimeDisposables.Clear();
}

Task<> LevelLabel::Bind() {
    _lifetimeDisposables.Clear();
    const int enabling = _enablings;
    _data = co_await Tarnwick::Common::ManagersCore::Managers::ResolveAsync<AppManagers::MData>();
    if (enabling != _enablings || !IsActiveAndEnabled() || !_data) {
        co_return;
    }
    _data->Level
        .Subscribe([this](int level) {
            if (label) {
                // Wide enough for the successor of the last level.
                label->SetText(fmt::format("LEVEL {}", std::int64_t{level} + 1));
            }
        })
        .AddTo(_lifetimeDisposables);
}

} // namespace Vantoru::Pellworth::Gui
