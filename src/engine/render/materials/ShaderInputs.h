#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/textures/Texture.h"

namespace Engine {

/// Values for a shader's uniforms, by their names. A uniform takes the material's value, or else the global one, or
/// else the shader's default; without any it is zero, or a white texture.
struct ShaderInputs {
    OrderedMap<std::string, float> floats;
    OrderedMap<std::string, Vec4> vectors;
    OrderedMap<std::string, Color> colors;
    OrderedMap<std::string, Handle<Texture>> textures;

    /// The values that are published to all shaders.
    static ShaderInputs& Global();

    void Fields(auto& field) {
        field("floats", floats);
        field("vectors", vectors);
        field("colors", colors);
        field("textures", textures);
    }
};

} // namespace Engine
