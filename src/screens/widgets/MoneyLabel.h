#pragma once

#include "screens/widgets/DataBoundWidget.h"

namespace Engine {
class Text;
}

namespace Vantoru::Pellworth::Gui {

/// Shows the player's money. It binds itself while it is enabled.
class MoneyLabel : public DataBoundWidget {
    ENGINE_TYPE(MoneyLabel);

private:
    void Bind() override;

    Handle<Text> label;
};

} // namespace Vantoru::Pellworth::Gui
