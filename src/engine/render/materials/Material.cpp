/*
 * Gives a material its effective shader, floats and draw queue, falling back on the shader where
 * the material sets nothing itself. GetShader loads the lit shader on first need and keeps it;
 * GetFloat and RenderQueue reach the shader through it. Validate sorts the keywords, and
 * SetKeyword relies on that order.
 */
#include "engine/render/materials/Material.h"

#include "engine/content/Content.h"
#include "engine/content/Describe.h"

#include <algorithm>

namespace Engine {

ENGINE_DESCRIBE(Material, Asset, "Engine.Material") {
    type.Field("shader", &Material::_shader);
    type.Field("color", &Material::_color);
    type.Field("texture", &Material::_mainTexture);
    type.Field("inputs", &Material::_inputs);
    type.Field("keywords", &Material::_keywords);
    type.Field("renderQueue", &Material::_renderQueue);
}

Handle<Material> Material::DefaultImage() {
    return Content::Load<Material>("materials/engine/Image.json");
}

Handle<Material> Material::DefaultText() {
    return Content::Load<Material>("materials/engine/Text.json");
}

Handle<Shader> Material::GetShader() const {
    if (!_shader) {
        _shader = Content::Load<Shader>("shaders/Lit.json");
    }
    return _shader;
}

float Material::GetFloat(const std::string& name, float fallback) const {
    const float* own = _inputs.floats.Find(name);
    // Presence decides, not the number, so a material's own 0 still wins over the shader's
    // default.
    const float* value = own ? own : GetShader()->Defaults().floats.Find(name);
    return value ? *value : fallback;
}

void Material::SetKeyword(const std::string& keyword, bool enabled) {
    // Erasing first keeps a keyword that is enabled twice from being listed twice.
    std::erase(_keywords, keyword);
    if (enabled) {
        _keywords.insert(std::ranges::lower_bound(_keywords, keyword), keyword);
    }
}

int Material::RenderQueue() const {
    return _renderQueue == RenderQueues::OfShader ? GetShader()->RenderQueue() : _renderQueue;
}

void Material::Validate() {
    std::ranges::sort(_keywords);
}

} // namespace Engine
