#pragma once

#include "screens/widgets/DataBoundWidget.h"

namespace Engine {
class Text;
}

namespace Vantoru::Pellworth::Gui {

/// Shows "LEVEL " and the 1-based number of the saved level. It binds itself while it is enabled.
class LevelLabel : public DataBoundWidget {
    ENGINE_TYPE(LevelLabel);

public:
    /// "LEVEL " and the 1-based number of the 0-based `level`.
    static std::string LevelText(int level);

private:
    void Bind() override;

    Handle<Text> label;
};

} // namespace Vantoru::Pellworth::Gui
