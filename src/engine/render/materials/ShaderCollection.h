#pragma once

#include "engine/render/materials/Material.h"

namespace Engine {

/// Shader variants to compile ahead of their first use, so that play does not stutter then.
class ShaderCollection : public Asset {
    ENGINE_TYPE(ShaderCollection);

public:
    int ShaderCount() const;
    int VariantCount() const { return static_cast<int>(_variants.size()); }

    bool IsWarmedUp() const { return _warmedUp; }
    void WarmUp();

private:
    void Validate() override;

    /// Each stands for a variant by its shader, its keywords, its blending and whether it has a texture.
    std::vector<Handle<Material>> _variants;
    bool _warmedUp = false;
};

} // namespace Engine
