/*
 * Turns a rectangle, a sprite and a colour into quads: one for plain colour or a whole sprite, up
 * to nine for a sliced one. `BuildMesh` picks the way, and the scale that it gets back from
 * `AddWhole` or `AddSlices` goes into the choice of texture. `SliceCuts` serves both the mesh and
 * `OpaqueArea`, so the two agree on where the middle slice lies.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/content/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/materials/Material.h"
#include "engine/ui/graphics/UiMesh.h"

namespace Engine {

namespace {

constexpr Rect WholePicture{0, 0, 1, 1};

/// The corners of the nine slices, along the diagonal from the bottom left.
std::array<Vec2, 4> Cuts(const Rect& area, Vec2 lowBorder, Vec2 highBorder) {
    return {area.Min(), area.Min() + lowBorder, area.Max() - highBorder, area.Max()};
}

// Columns count from the left and rows from the bottom, 0 to 2 each, since the cut after them must
// exist too.
Rect Slice(const std::array<Vec2, 4>& cuts, std::size_t column, std::size_t row) {
    return Rect::FromCorners({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
}

} // namespace

ENGINE_DESCRIBE(Image, Graphic, "Engine.Image") {
    type.Field("sprite", &Image::_sprite);
    type.Field("sliced", &Image::_sliced);
    type.Field("borderScale", &Image::_borderScale);
    type.Field("preserveAspect", &Image::_preserveAspect);
}

void Image::SetSprite(Handle<Sprite> sprite) {
    _sprite = sprite;
    // The preferred size is that of the sprite.
    InvalidateLayout();
}

float Image::PreferredSize(UiAxis axis) const {
    return _sprite ? _sprite->Size()[axis] : 0;
}

Handle<Texture> Image::BuildMesh(UiMesh& mesh) {
    const Rect& area = GetRectTransform().LocalRect();
    if (area.width <= 0 || area.height <= 0) {
        return {};
    }
    if (!_sprite) {
        mesh.AddQuad(area, WholePicture, GetColor());
        return {};
    }
    const float unitsPerPixel = IsSliced() ? AddSlices(mesh) : AddWhole(mesh);
    // 2 units per pixel under a world scale of 1.5 ask for a texture at 3. A mirrored object has a
    // negative scale, hence `abs`.
    const Vec3 scale = glm::abs(GetTransform().WorldScale());
    return _sprite->TextureFor(unitsPerPixel * std::max(scale.x, scale.y));
}

std::optional<Rect> Image::OpaqueArea() const {
    const Rect& area = GetRectTransform().LocalRect();
    if (area.width <= 0 || area.height <= 0) {
        return std::nullopt;
    }
    if (!_sprite) {
        return area;
    }
    if (!IsSliced() || !_sprite->HasOpaqueMiddle()) {
        return std::nullopt;
    }
    return Slice(SliceCuts().first, 1, 1);
}

Handle<Material> Image::DefaultMaterial() const {
    return Material::DefaultImage();
}

// Reads the sprite without a check, so callers must rule out an empty one first.
bool Image::IsSliced() const {
    return _sliced && !_preserveAspect && _sprite->GetBorder() != Sprite::Border();
}

float Image::AddWhole(UiMesh& mesh) const {
    const Rect& area = GetRectTransform().LocalRect();
    // A 50 by 50 sprite in a 200 by 100 area stretches by 4 and 2. With its aspect preserved it
    // stretches by 2 both ways, which gives a 100 by 100 quad in the middle.
    Vec2 stretch = area.Size() / _sprite->Size();
    if (_preserveAspect) {
        stretch = Vec2(std::min(stretch.x, stretch.y));
    }
    const Vec2 halfSize = _sprite->Size() * stretch / 2.0F;
    mesh.AddQuad(Rect::FromCorners(area.Center() - halfSize, area.Center() + halfSize), WholePicture, GetColor());
    return std::max(stretch.x, stretch.y);
}

std::pair<std::array<Vec2, 4>, float> Image::SliceCuts() const {
    const Rect& area = GetRectTransform().LocalRect();
    const auto [left, bottom, right, top] = _sprite->GetBorder();
    const Vec2 low(left, bottom);
    const Vec2 high(right, top);
    // Borders of 30 and 30 in a width of 40 fit at 2/3, which puts the cuts at 0, 20, 20 and 40 if
    // nothing else asks for a smaller scale. The epsilon avoids a division by zero on an axis
    // without borders.
    const Vec2 fitting = area.Size() / glm::max(low + high, Math::Epsilon);
    const float scale = std::min({_borderScale, fitting.x, fitting.y});
    return {Cuts(area, low * scale, high * scale), scale};
}

float Image::AddSlices(UiMesh& mesh) const {
    const auto [left, bottom, right, top] = _sprite->GetBorder();
    const auto [cuts, scale] = SliceCuts();
    // In shares of the picture, whatever the scale: a border of 16 in a sprite 64 wide cuts at
    // 0.25.
    const std::array<Vec2, 4> pictureCuts =
        Cuts(WholePicture, Vec2(left, bottom) / _sprite->Size(), Vec2(right, top) / _sprite->Size());
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // Slices are empty where a side has no border, or where shrunken borders meet and
            // leave no middle.
            if (const Rect slice = Slice(cuts, column, row); slice.width > 0 && slice.height > 0) {
                mesh.AddQuad(slice, Slice(pictureCuts, column, row), GetColor());
            }
        }
    }
    return scale;
}

} // namespace Engine
