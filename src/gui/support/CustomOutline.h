#pragma once

#include "engine/ui/graphics/DropShadow.h"
#include "framework/Namespaces.h"

namespace Tarnwick::Common::Modules::UI {

/// Outlines a UI graphic with eight copies of it in the effect colour, drawn beneath it, and may tint chosen
/// corners of every quad with a glint. The shadow's offset is not used.
class CustomOutline : public DropShadow {
    ENGINE_TYPE(CustomOutline);

public:
    void ModifyMesh(UiMesh& mesh) override;

private:
    /// In the graphic's local units: 0…15.
    float m_size = 3;
    bool glintEffect = false;
    /// A place within each quad's six vertices: 0…5.
    int glintVertex = 0;
    /// Places tinted on each side of the centre: 0…3.
    int glintWidth = 0;
    Color glintColor = Colors::White;
};

} // namespace Tarnwick::Common::Modules::UI
