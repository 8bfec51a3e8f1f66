#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/ui/layout/LayoutBehaviour.h"

namespace Engine {

class Material;
class Texture;
struct UiMesh;

/// What a canvas draws and the pointer hits. A fully transparent one costs nothing to draw and is hit all the same.
class Graphic : public LayoutBehaviour {
    ENGINE_TYPE(Graphic);

public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// The default for its kind, which all share, unless another is set.
    Handle<Material> GetMaterial() const;
    void SetMaterial(Handle<Material> material) { _material = material; }

    /// Whether its rectangle stops the pointer.
    bool TakesPointer() const { return _takesPointer; }
    void SetTakesPointer(bool takes) { _takesPointer = takes; }

    /// A height is for the width that it has now.
    virtual float PreferredSize(UiAxis axis) const = 0;
    /// Adds its triangles and returns the texture that they show, if any. Called whenever it is drawn.
    virtual Handle<Texture> BuildMesh(UiMesh& mesh) = 0;
    /// The part of its local rectangle that its last mesh paints without transparency, before its colour and the
    /// tint of its surroundings; none where it cannot tell.
    virtual std::optional<Rect> OpaqueArea() const { return std::nullopt; }

protected:
    virtual Handle<Material> DefaultMaterial() const = 0;

private:
    Color _color = Colors::White;
    Handle<Material> _material;
    bool _takesPointer = true;
};

} // namespace Engine
