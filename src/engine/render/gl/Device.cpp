/*
 * Turns draw-list batches and overlay batches into OpenGL calls. A frame starts with BeginFrame,
 * and BeginPass sets the target and matrix that the following draws use. Each draw goes through
 * Use, which picks a program, fills its uniforms and sets the blend and depth state, and then
 * through Issue, which uploads the instances and counts the work. Programs and mesh buffers are
 * made on first need and kept until the shader or mesh they belong to is gone.
 */
#include "engine/render/gl/Device.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace Engine::Gl {

namespace {

// A single default instance, so that loose triangles can take the same instanced path as meshes.
const std::array<MeshInstance, 1> InPlace{};

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

GLenum BlendFactorOf(const Material& material, const std::string& name, BlendFactor fallback) {
    // Materials store the factor as a float. One, like a number that matches no case, ends up as
    // GL_ONE.
    switch (static_cast<BlendFactor>(material.GetFloat(name, static_cast<float>(fallback)))) {
    case BlendFactor::Zero: return GL_ZERO;
    case BlendFactor::SourceAlpha: return GL_SRC_ALPHA;
    case BlendFactor::OneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    default: return GL_ONE;
    }
}

void SetDrawingState(const Material& material) {
    const GLenum source = BlendFactorOf(material, "_SrcBlend", BlendFactor::One);
    const GLenum destination = BlendFactorOf(material, "_DstBlend", BlendFactor::Zero);
    // One and Zero together simply replace what is there, so blending can stay off for them.
    Switch(GL_BLEND, source != GL_ONE || destination != GL_ZERO);
    // Alpha has a source factor of its own, so that it is not multiplied by itself: an alpha of
    // 0.5 drawn over 0 leaves 0.5 and not 0.25.
    glBlendFuncSeparate(source, destination, GL_ONE, destination);
    glDepthMask(material.GetFloat("_ZWrite", 1) != 0);
    glDepthFunc(GL_LEQUAL);
    Switch(GL_DEPTH_TEST, material.GetFloat("_ZTest", 1) != 0);
    Switch(GL_CULL_FACE, material.GetFloat("_TwoSided") == 0);
}

Vec4 AsVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// Where a uniform's value may come from, the first choice first.
using InputChain = std::array<const ShaderInputs*, 3>;

// The member pointer selects which kind of input to search. A name found nowhere gives a default
// value: 0 for a float, an empty handle for a texture.
template <class T>
T FindInput(const InputChain& chain, OrderedMap<std::string, T> ShaderInputs::* kind, const std::string& name) {
    for (const ShaderInputs* inputs : chain) {
        if (const T* value = (inputs->*kind).Find(name)) {
            return *value;
        }
    }
    return {};
}

Vec4 FindVectorOrColor(const InputChain& chain, const std::string& name) {
    // Both kinds are tried in one source before the next, so a material's colour wins over a
    // global vector of the same name.
    for (const ShaderInputs* inputs : chain) {
        if (const Vec4* vector = inputs->vectors.Find(name)) {
            return *vector;
        }
        if (const Color* color = inputs->colors.Find(name)) {
            return AsVector(*color);
        }
    }
    return Vec4(0);
}

Paint PaintFor(const OverlayList::Style& style) {
    if (style.material) {
        return {style.material, style.texture};
    }
    const bool isText = style.texture && style.texture->Format() == PixelFormat::R8;
    return {isText ? Material::DefaultText() : Material::DefaultImage(), style.texture};
}

} // namespace

void Device::BeginFrame(const QualityLevel& quality) {
    _quality = quality;
    _statistics = {};
    // A handle that tests as empty belongs to a destroyed asset, so its buffers or programs are
    // dropped here.
    const auto destroyed = [](const auto& entry) { return !entry.first; };
    std::erase_if(_meshes, destroyed);
    std::erase_if(_programs, destroyed);
    _textures.Sweep();
}

void Device::BeginPass(const Target& target, const Mat4& worldToClip) {
    _target = target;
    // The flip is multiplied from the left and so acts after the projection: a point at a clip
    // height of 0.5 lands at -0.5. It also reverses the winding of triangles, which Draw makes up
    // for.
    _worldToClip = target.TopFirst() ? glm::scale(Mat4(1), Vec3(1, -1, 1)) * worldToClip : worldToClip;
    target.Bind();
}

void Device::Clear(std::optional<Color> color) {
    if (color) {
        glClearColor(color->r, color->g, color->b, color->a);
    }
    // glClear obeys the depth mask, and the last material drawn may have switched it off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Device::Draw(const DrawList::Batch& batch) {
    if (!Use(batch.paint, SceneFiltering())) {
        return;
    }
    // Clockwise faces are the front on an unflipped target. A mirrored batch or a flipped target
    // reverses that, and both together cancel out.
    glFrontFace(batch.mirrored == _target.TopFirst() ? GL_CW : GL_CCW);
    if (batch.mesh) {
        Issue(BufferOf(*batch.mesh, batch.slot), 0, batch.mesh->Slots()[batch.slot].indices.size(), batch.instances);
    } else {
        _loose.Upload(batch.triangles, GL_STREAM_DRAW);
        Issue(_loose, 0, batch.triangles.indices.size(), InPlace);
    }
}

void Device::Draw(const OverlayList& overlay, const Target& target, Vec2 screenSize) {
    BeginPass(target, glm::ortho(0.0F, screenSize.x, 0.0F, screenSize.y));
    // The whole overlay is uploaded once, and each batch then draws its own range of indices.
    _loose.Upload(overlay.Triangles(), GL_STREAM_DRAW);
    for (const OverlayList::Batch& batch : overlay.Batches()) {
        // The overlay's pictures are made for the size that they show at, and shrink to no less than about 70 %
        // of it; the nearest halving of such a texture is the texture itself, and finding it costs a software
        // renderer more than reading it does.
        if (Use(PaintFor(batch.style), Filtering::Plain)) {
            const Rect clip = batch.style.clip.value_or(Rect::FromCorners({}, screenSize));
            // The clip is passed as fractions of the screen, which do not depend on the target's
            // size in pixels: 480 to 960 on a screen 1920 wide becomes 0.25 to 0.5.
            target.Clip(Rect::FromCorners(clip.Min() / screenSize, clip.Max() / screenSize));
            // These two have to follow Use, which switches depth testing and culling as the
            // material asks.
            glDisable(GL_DEPTH_TEST);
            glDisable(GL_CULL_FACE);
            Issue(_loose, batch.firstIndex, batch.indexCount, InPlace);
        }
    }
}

bool Device::Use(const Paint& paint, Filtering filtering) {
    // The material must be set, as it is read without a check; both the text and the image
    // fallback in PaintFor see to that for overlays.
    const Material& material = *paint.material;
    const Handle<Texture> mainTexture = paint.texture ? paint.texture : material.MainTexture();
    const Program& program = ProgramFor(material, static_cast<bool>(mainTexture));
    if (program.IsUsable()) {
        // glUniform calls write to the program in use, so this comes before the uniforms are set.
        program.Use();
        SetUniforms(program, material, mainTexture, filtering);
        // Readying a render texture for reading binds its own framebuffers.
        _target.Bind();
        SetDrawingState(material);
    }
    return program.IsUsable();
}

const Program& Device::ProgramFor(const Material& material, bool textured) {
    std::string macros = textured ? "#define TEXTURED\n" : "";
    macros += _quality.highlights ? "#define HIGHLIGHTS\n" : "";
    for (const std::string& keyword : material.Keywords()) {
        macros += "#define " + keyword + '\n';
    }
    const Handle<Shader> shader = material.GetShader();
    // The macro text is the key within a shader, and a program is built only for a text not seen
    // before. Changing the highlights setting therefore selects another program and keeps the old
    // one, and the same keywords in another order count as a different program.
    return _programs[shader].try_emplace(macros, *shader, macros).first->second;
}

Filtering Device::SceneFiltering() const {
    return _quality.blendMipmaps ? Filtering::BlendedMipmaps : Filtering::NearestMipmap;
}

void Device::SetUniforms(const Program& program, const Material& material, Handle<Texture> mainTexture,
                         Filtering filtering) {
    // The material's own inputs come first, then the global ones, then the shader's defaults.
    const InputChain chain{&material.Inputs(), &ShaderInputs::Global(), &material.GetShader()->Defaults()};
    GLint unit = 0;
    for (const auto& [name, type, location] : program.Uniforms()) {
        if (name == "_WorldToClip") {
            glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(_worldToClip));
        } else if (type == GL_FLOAT) {
            glUniform1f(location, FindInput(chain, &ShaderInputs::floats, name));
        } else if (type == GL_FLOAT_VEC4) {
            const Vec4 value = name == "_Color" ? AsVector(material.GetColor()) : FindVectorOrColor(chain, name);
            glUniform4fv(location, 1, glm::value_ptr(value));
        } else if (type == GL_SAMPLER_2D) {
            // Samplers take texture units 0, 1, 2 and so on in the order of the uniforms. The
            // uniform itself gets the plain number, without GL_TEXTURE0 added.
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
            _textures.Bind(name == "_MainTex" ? mainTexture : FindInput(chain, &ShaderInputs::textures, name),
                           filtering);
            glUniform1i(location, unit++);
        }
    }
}

const GeometryBuffer& Device::BufferOf(Mesh& mesh, std::size_t slot) {
    std::deque<GeometryBuffer>& buffers = _meshes[mesh];
    // The first use of a mesh uploads all of its slots, so later draws of any slot find their
    // buffer ready.
    if (buffers.empty()) {
        for (const Geometry& geometry : mesh.Slots()) {
            // Each buffer is tied to the shared instance buffer, which Issue refills before it
            // draws.
            buffers.emplace_back(_instances).Upload(geometry, GL_STATIC_DRAW);
        }
    }
    return buffers[slot];
}

void Device::Issue(const GeometryBuffer& geometry, std::size_t firstIndex, std::size_t indexCount,
                   std::span<const MeshInstance> instances) {
    Fill(GL_ARRAY_BUFFER, _instances, instances, GL_STREAM_DRAW);
    geometry.Draw(firstIndex, indexCount, instances.size());
    ++_statistics.drawCalls;
    // 36 indices drawn for 10 instances count as 12 * 10 = 120 triangles, in one draw call.
    _statistics.triangles += static_cast<int>(indexCount / 3 * instances.size());
}

} // namespace Engine::Gl
