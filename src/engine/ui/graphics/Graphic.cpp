/*
 * Registers what all graphics have in common and settles which material one is drawn with.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/content/Describe.h"
#include "engine/render/materials/Material.h"

namespace Engine {

ENGINE_DESCRIBE(Graphic, LayoutBehaviour, "Engine.Graphic") {
    type.Field("color", &Graphic::_color);
    type.Field("material", &Graphic::_material);
    type.Field("takesPointer", &Graphic::_takesPointer);
    type.Property("color", &Graphic::GetColor, &Graphic::SetColor);
    type.Property("alpha", &Graphic::Alpha, &Graphic::SetAlpha);
}

Handle<Material> Graphic::GetMaterial() const {
    // Chosen at each call, so `_material` stays empty for a graphic that uses the default.
    return _material ? _material : DefaultMaterial();
}

} // namespace Engine
