/*
 * Describes a shader asset by its source path, queue and default inputs, refuses one without a
 * path, and reads the source text once the fields are assigned.
 */
#include "engine/render/materials/Shader.h"

#include "engine/content/Content.h"
#include "engine/content/Describe.h"

namespace Engine {

ENGINE_DESCRIBE(Shader, Asset, "Engine.Shader") {
    type.Field("source", &Shader::_sourcePath);
    type.Field("renderQueue", &Shader::_renderQueue);
    type.Field("defaults", &Shader::_defaults);
}

void Shader::Validate() {
    if (_sourcePath.empty()) {
        throw ContentError("expected a \"source\" file");
    }
}

void Shader::FieldsAssigned() {
    _source = Content::ReadFile(_sourcePath);
}

} // namespace Engine
