#pragma once

#include "engine/render/gl/GlName.h"

#include <span>
#include <string>
#include <vector>

namespace Engine {
class Shader;
}

namespace Engine::Gl {

/// One compiled variant of a shader.
class Program {
public:
    struct Uniform {
        std::string name;
        GLenum type = 0;
        GLint location = 0;
    };

    /// `macros` are lines of GLSL. When the variant does not compile, an error names its file and it is not usable.
    Program(const Shader& shader, const std::string& macros);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(_name); }

    bool IsUsable() const { return _usable; }
    void Use() const { glUseProgram(_name); }
    /// Those that the variant really reads.
    std::span<const Uniform> Uniforms() const { return _uniforms; }

private:
    void AddStage(GLenum stage, const std::string& source) const;
    void Link() const;
    void ListUniforms();

    GLuint _name = glCreateProgram();
    bool _usable = false;
    std::vector<Uniform> _uniforms;
};

} // namespace Engine::Gl
