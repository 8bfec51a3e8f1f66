/*
 * Turns a 0-based level into label text and rewrites the label as the saved level changes, while
 * `DataBoundWidget` decides when to bind and unbind.
 */
#include "screens/widgets/LevelLabel.h"

#include "engine/content/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "shell/managers/MData.h"

#include <fmt/format.h>

namespace Vantoru::Pellworth::Gui {

ENGINE_DESCRIBE(LevelLabel, DataBoundWidget, "Vantoru.Pellworth.Gui.LevelLabel") {
    type.Field("label", &LevelLabel::label);
}

// Level 0 gives "LEVEL 1". `UpgradeButton` uses the same text for upgrade levels.
std::string LevelLabel::LevelText(int level) {
    // Wide enough for the successor of the last level.
    return fmt::format("LEVEL {}", std::int64_t{level} + 1);
}

void LevelLabel::Bind() {
    _data->Level
        .Subscribe([this](int level) {
            if (label) {
                label->SetText(LevelText(level));
            }
        })
        .AddTo(_lifetimeDisposables);
}

} // namespace Vantoru::Pellworth::Gui
