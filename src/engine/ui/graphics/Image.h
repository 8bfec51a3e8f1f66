#pragma once

#include "engine/ui/graphics/Graphic.h"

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

private:
    Handle<Material> DefaultMaterial() const override;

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
