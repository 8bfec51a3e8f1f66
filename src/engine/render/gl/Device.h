#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/OverlayList.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/gl/GeometryBuffer.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/TextureStore.h"

#include <deque>

namespace Engine::Gl {

/// Turns batches into draw calls, and keeps what they need on the device for as long as their assets live.
class Device {
public:
    /// Takes on the quality level, starts the statistics afresh and frees what destroyed assets have left.
    void BeginFrame(const QualityLevel& quality);
    const RenderStatistics& Statistics() const { return _statistics; }

    /// What is cleared and drawn from now on goes there.
    void BeginPass(const Target& target, const Mat4& worldToClip = Mat4(1));
    static void Clear(std::optional<Color> color);
    void Draw(const DrawList::Batch& batch);
    /// In a pass of its own.
    void Draw(const OverlayList& overlay, const Target& target, Vec2 screenSize);

    Framebuffer& FramebufferOf(RenderTexture& texture) { return _textures.FramebufferOf(texture); }

private:
    /// False when its shader does not compile.
    bool Use(const Paint& paint, Filtering filtering);
    /// The one that the quality level asks for.
    Filtering SceneFiltering() const;
    const Program& ProgramFor(const Material& material, bool textured);
    void SetUniforms(const Program& program, const Material& material, Handle<Texture> mainTexture,
                     Filtering filtering);
    const GeometryBuffer& BufferOf(Mesh& mesh, std::size_t slot);
    void Issue(const GeometryBuffer& geometry, std::size_t firstIndex, std::size_t indexCount,
               std::span<const MeshInstance> instances);

    QualityLevel _quality;
    RenderStatistics _statistics;
    Target _target;
    Mat4 _worldToClip{1};

    BufferName _instances;
    /// Refilled for everything that is not a mesh.
    GeometryBuffer _loose{_instances};
    TextureStore _textures;
    /// By slot.
    std::unordered_map<Handle<Mesh>, std::deque<GeometryBuffer>> _meshes;
    /// By their macros.
    std::unordered_map<Handle<Shader>, std::unordered_map<std::string, Program>> _programs;
};

} // namespace Engine::Gl
