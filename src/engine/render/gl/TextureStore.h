#pragma once

#include "engine/render/gl/Framebuffer.h"
#include "engine/render/textures/RenderTexture.h"

#include <unordered_map>

namespace Engine::Gl {

/// How a picture is read where it is drawn smaller than its texture.
enum class Filtering {
    /// From the texture itself: for one that was made for the size it shows at.
    Plain,
    /// From the nearest of its halvings.
    NearestMipmap,
    /// Blended between the two nearest halvings.
    BlendedMipmaps,
};

/// The device's side of the textures that have been drawn with or into.
class TextureStore {
public:
    TextureStore();

    /// Brings it up to date and binds it to the active unit; plain white stands in for none. One-channel textures and
    /// drawn ones are always read plainly.
    void Bind(Handle<Texture> texture, Filtering filtering);
    Framebuffer& FramebufferOf(RenderTexture& texture);

    /// Frees what belongs to destroyed textures.
    void Sweep();

private:
    struct Uploaded {
        TextureName name;
        glm::ivec2 size{0};
        PixelFormat format = PixelFormat::Rgba8;
    };

    void BindUploaded(Texture& texture);

    TextureName _white;
    std::unordered_map<Handle<Texture>, Uploaded> _uploaded;
    std::unordered_map<Handle<RenderTexture>, Framebuffer> _framebuffers;
};

} // namespace Engine::Gl
