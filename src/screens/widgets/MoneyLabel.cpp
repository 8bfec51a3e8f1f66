/*
 * Writes the saved money into the label as a plain number, 1500 as "1500" without separators, for
 * as long as `DataBoundWidget` keeps the subscription.
 */
#include "screens/widgets/MoneyLabel.h"

#include "engine/content/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "shell/managers/MData.h"

namespace Vantoru::Pellworth::Gui {

ENGINE_DESCRIBE(MoneyLabel, DataBoundWidget, "Vantoru.Pellworth.Gui.MoneyLabel") {
    type.Field("label", &MoneyLabel::label);
}

void MoneyLabel::Bind() {
    _data->Money
        .Subscribe([this](int money) {
            if (label) {
                label->SetText(std::to_string(money));
            }
        })
        .AddTo(_lifetimeDisposables);
}

} // namespace Vantoru::Pellworth::Gui
