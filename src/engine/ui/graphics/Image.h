#pragma once

#include "engine/ui/graphics/Graphic.h"

#include <array>

namespace Engine {

class Sprite;

/// A sprite times a colour, or just the colour. A sprite with a border is nine-sliced.
class Image : public Graphic {
    ENGINE_TYPE(Image);

public:
    Handle<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Handle<Sprite> sprite);

    float PreferredSize(UiAxis axis) const override;
    Handle<Texture> BuildMesh(UiMesh& mesh) override;
    /// All of it in plain colour; the middle slice of a sliced sprite that is opaque there.
    std::optional<Rect> OpaqueArea() const override;

private:
    Handle<Material> DefaultMaterial() const override;

    bool IsSliced() const;
    /// The corners of the nine slices, along the diagonal from the bottom left, and the local units that a pixel of
    /// the sprite takes.
    std::pair<std::array<Vec2, 4>, float> SliceCuts() const;
    // Both return the local units that a pixel of the sprite takes.
    float AddWhole(UiMesh& mesh) const;
    float AddSlices(UiMesh& mesh) const;

    Handle<Sprite> _sprite;
    bool _sliced = true;
    /// Enlarges the border. It shrinks, keeping its shape, as far as it must to fit the rectangle.
    float _borderScale = 1;
    /// Shows the whole sprite undistorted in the middle of the rectangle, and never sliced.
    bool _preserveAspect = false;
};

} // namespace Engine
