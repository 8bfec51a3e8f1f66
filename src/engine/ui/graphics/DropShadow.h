#pragma once

#include "engine/ui/graphics/MeshModifier.h"

namespace Engine {

/// Draws a moved copy of the graphic beneath it, in one colour.
class DropShadow : public MeshModifier {
    ENGINE_TYPE(DropShadow);

public:
    void ModifyMesh(UiMesh& mesh) override;

protected:
    /// Appends the vertices from `first` on, and turns those that stay behind into their shadow.
    void CastShadow(UiMesh& mesh, std::size_t first, Vec2 offset) const;

private:
    Color _color{0, 0, 0, 0.5F};
    Vec2 _offset{0, -4};
    /// Whether a copy's alpha is multiplied by that of the vertex that it copies.
    bool _useGraphicAlpha = true;
};

} // namespace Engine
