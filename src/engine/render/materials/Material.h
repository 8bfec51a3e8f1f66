#pragma once

#include "engine/render/materials/Shader.h"

namespace Engine {

/// The values of "_SrcBlend" and "_DstBlend".
enum class BlendFactor { Zero = 0, One = 1, SourceAlpha = 5, OneMinusSourceAlpha = 10 };

/// How a surface looks: a shader and the values that it reads. Five floats steer the device instead: "_SrcBlend" and
/// "_DstBlend", and the switches "_ZWrite", "_ZTest" and "_TwoSided".
class Material : public Asset {
    ENGINE_TYPE(Material);

public:
    /// Unlit, blended and two-sided: for UI images, sprites and particles. Reads "_Desaturate".
    static Handle<Material> DefaultImage();
    /// For distance-field glyphs with an outline.
    static Handle<Material> DefaultText();

    /// The lit shader unless another is set.
    Handle<Shader> GetShader() const;
    void SetShader(Handle<Shader> shader) { _shader = shader; }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    Handle<Texture> MainTexture() const { return _mainTexture; }
    void SetMainTexture(Handle<Texture> texture) { _mainTexture = texture; }

    /// Its own value, or else the shader's default, or else `fallback`.
    float GetFloat(const std::string& name, float fallback = 0) const;
    void SetFloat(const std::string& name, float value) { _inputs.floats[name] = value; }
    void SetColor(const std::string& name, Color value) { _inputs.colors[name] = value; }
    const ShaderInputs& Inputs() const { return _inputs; }

    /// Sorted. Each is defined as a macro in the shader.
    const std::vector<std::string>& Keywords() const { return _keywords; }
    void SetKeyword(const std::string& keyword, bool enabled);

    /// The queue in effect: the shader's while `RenderQueues::OfShader` is set.
    int RenderQueue() const;
    void SetRenderQueue(int queue) { _renderQueue = queue; }

private:
    void Validate() override;

    mutable Handle<Shader> _shader;
    Color _color = Colors::White;
    Handle<Texture> _mainTexture;
    ShaderInputs _inputs;
    std::vector<std::string> _keywords;
    int _renderQueue = RenderQueues::OfShader;
};

} // namespace Engine
