/*
 * Compiles one variant of a shader into a GL program and lists its active uniforms. Both stages
 * come from the same text, told apart by a macro. Every step reports failure by throwing
 * ContentError, which the constructor catches and logs, leaving _usable false.
 */
#include "engine/render/gl/Program.h"

#include "engine/content/Content.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/render/materials/Shader.h"

namespace Engine::Gl {

namespace {

using TextBuffer = std::array<char, 2048>;

/// Throws the log of a shader or program whose `status` is false.
template <auto GetStatus, auto GetLog>
void ThrowOnFailure(GLuint name, GLenum status) {
    GLint succeeded = GL_FALSE;
    GetStatus(name, status, &succeeded);
    if (succeeded == GL_FALSE) {
        // A log that does not fit is cut off at 2047 characters and a terminating zero.
        TextBuffer message{};
        GetLog(name, message.size(), nullptr, message.data());
        throw ContentError(message.data());
    }
}

} // namespace

Program::Program(const Shader& shader, const std::string& macros) {
    try {
        // "#line" makes the compiler's messages count the lines of the shader's own file.
        const std::string body = macros + Content::ReadFile("shaders/Common.glsl") + "\n#line 1\n" + shader.Source();
        // GLSL accepts "#version" only ahead of everything else, so the variant's macros follow
        // it.
        AddStage(GL_VERTEX_SHADER, "#version 300 es\n#define VERTEX\n" + body);
        AddStage(GL_FRAGMENT_SHADER, "#version 300 es\n#define FRAGMENT\n" + body);
        Link();
        ListUniforms();
        _usable = true;
    } catch (const ContentError& error) {
        Log::Error("The shader \"{}\" does not compile: {}", shader.SourcePath(), error.what());
    }
}

void Program::AddStage(GLenum stage, const std::string& source) const {
    const GLuint shader = glCreateShader(stage);
    const char* const text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(_name, shader);
    // It lasts as long as the program that it is attached to.
    glDeleteShader(shader);
    // Checked only after attaching and flagging for deletion, so a stage that fails is still freed
    // along with the program.
    ThrowOnFailure<glGetShaderiv, glGetShaderInfoLog>(shader, GL_COMPILE_STATUS);
}

void Program::Link() const {
    glLinkProgram(_name);
    ThrowOnFailure<glGetProgramiv, glGetProgramInfoLog>(_name, GL_LINK_STATUS);
}

void Program::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(_name, GL_ACTIVE_UNIFORMS, &count);
    for (GLuint index = 0; index < static_cast<GLuint>(count); ++index) {
        TextBuffer name{};
        GLint elements = 0;
        GLenum type = 0;
        glGetActiveUniform(_name, index, name.size(), nullptr, &elements, &type, name.data());
        // An array makes a single entry, and GL reports its name with "[0]" at the end.
        _uniforms.push_back({name.data(), type, glGetUniformLocation(_name, name.data())});
    }
}

} // namespace Engine::Gl
