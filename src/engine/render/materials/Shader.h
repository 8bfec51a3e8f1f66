#pragma once

#include "engine/render/materials/ShaderInputs.h"

namespace Engine {

/// Lower queues are drawn first.
namespace RenderQueues {
inline constexpr int OfShader = -1;
inline constexpr int Opaque = 2000;
/// Up to here things are drawn from front to back, afterwards from back to front.
inline constexpr int LastOpaque = 2500;
inline constexpr int Transparent = 3000;
} // namespace RenderQueues

/// A GLSL file with the defaults of the materials that use it. A variant, which is the shader with a set of keywords
/// defined, is compiled when it is first drawn or warmed up.
class Shader : public Asset {
    ENGINE_TYPE(Shader);

public:
    const std::string& SourcePath() const { return _sourcePath; }
    const std::string& Source() const { return _source; }
    int RenderQueue() const { return _renderQueue; }
    const ShaderInputs& Defaults() const { return _defaults; }

private:
    void Validate() override;
    void FieldsAssigned() override;

    std::string _sourcePath;
    int _renderQueue = RenderQueues::Opaque;
    ShaderInputs _defaults;
    std::string _source;
};

} // namespace Engine
