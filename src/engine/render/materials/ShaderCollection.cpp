/*
 * Compiles the shader variants that a list of materials stands for, and counts the distinct
 * shaders among them. Validate refuses empty handles, since ShaderCount dereferences each one.
 */
#include "engine/render/materials/ShaderCollection.h"

#include "engine/content/Describe.h"
#include "engine/core/OrderedSet.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"

#include <algorithm>

namespace Engine {

ENGINE_DESCRIBE(ShaderCollection, Asset, "Engine.ShaderCollection") {
    type.Field("variants", &ShaderCollection::_variants);
}

int ShaderCollection::ShaderCount() const {
    // The set drops repeats, so three materials that share two shaders count as 2.
    OrderedSet<Handle<Shader>> shaders;
    for (const Handle<Material> variant : _variants) {
        shaders.Add(variant->GetShader());
    }
    return static_cast<int>(shaders.size());
}

void ShaderCollection::WarmUp() {
    for (const Handle<Material> variant : _variants) {
        Graphics::WarmUp({variant});
    }
    _warmedUp = true;
}

void ShaderCollection::Validate() {
    if (std::ranges::any_of(_variants, std::logical_not())) {
        throw ContentError("expected a material for every variant");
    }
}

} // namespace Engine
