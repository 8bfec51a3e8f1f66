/*
 * Keeps a GL texture for each Texture that is drawn with and a framebuffer for each RenderTexture.
 * Bind picks between them, creating or refreshing the device's copy on the way, and sets how it is
 * sampled. Entries are keyed by handle and stay until Sweep finds the handle empty.
 */
#include "engine/render/gl/TextureStore.h"

#include "engine/content/TypeInfo.h"

namespace Engine::Gl {

namespace {

/// Filtering straight alpha would mix in the colour of pixels that cannot be seen.
std::vector<std::uint8_t> Premultiplied(std::span<const std::uint8_t> rgba) {
    constexpr int Opaque = 255;
    std::vector<std::uint8_t> result(rgba.begin(), rgba.end());
    for (std::size_t pixel = 0; pixel < result.size(); pixel += sizeof(Color32)) {
        const int alpha = rgba[pixel + 3];
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel) {
            // Half of 255 is added to round to the nearest: 200 at alpha 128 gives (25600 + 127) /
            // 255 = 100. Alpha 255 leaves a channel as it was, and alpha 0 makes it 0.
            result[channel] = static_cast<std::uint8_t>((rgba[channel] * alpha + Opaque / 2) / Opaque);
        }
    }
    return result;
}

// Writes into the texture that is bound, whose storage must already have the right size and
// format.
void UploadRows(const Texture& texture, Texture::Rows rows) {
    const int count = rows.end - rows.first;
    const std::size_t rowBytes = texture.Pixels().size() / static_cast<std::size_t>(texture.Height());
    const std::span<const std::uint8_t> bytes = texture.Pixels().subspan(
        static_cast<std::size_t>(rows.first) * rowBytes, static_cast<std::size_t>(count) * rowBytes);
    if (texture.Format() == PixelFormat::R8) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, texture.Width(), count, GL_RED, GL_UNSIGNED_BYTE,
                        bytes.data());
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, texture.Width(), count, GL_RGBA, GL_UNSIGNED_BYTE,
                        Premultiplied(bytes).data());
        // The halvings are derived from the full picture, so even a change of a few rows calls for
        // new ones. One-channel textures get none, which is why Bind never gives them a mipmap
        // filter.
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

GLint MinifyingFilter(Filtering filtering) {
    switch (filtering) {
    case Filtering::NearestMipmap: return GL_LINEAR_MIPMAP_NEAREST;
    case Filtering::BlendedMipmaps: return GL_LINEAR_MIPMAP_LINEAR;
    default: return GL_LINEAR;
    }
}

void SetSampling(GLint minifying) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifying);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace

TextureStore::TextureStore() {
    constexpr Color32 White;
    // GL otherwise expects rows to start at multiples of four bytes, and a one-channel texture 5
    // pixels wide would be read as if its rows took 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, _white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &White);
    // GL's default filter needs mipmaps, and without them this texture would count as incomplete.
    SetSampling(GL_LINEAR);
}

void TextureStore::Bind(Handle<Texture> texture, Filtering filtering) {
    if (!texture || texture->Width() == 0) {
        glBindTexture(GL_TEXTURE_2D, _white);
    } else if (auto* const drawn = Cast<RenderTexture>(*texture)) {
        Framebuffer& framebuffer = FramebufferOf(*drawn);
        // Merging samples changes the framebuffer bindings and switches the scissor test off, so a
        // target has to be bound again before drawing goes on.
        framebuffer.ForReading();
        glBindTexture(GL_TEXTURE_2D, framebuffer.ColorTexture());
        SetSampling(GL_LINEAR);
    } else {
        BindUploaded(*texture);
        // Sampling is stored with the texture, and the same one may be drawn with different
        // filtering next time, so it is set at each bind.
        SetSampling(texture->Format() == PixelFormat::R8 ? GL_LINEAR : MinifyingFilter(filtering));
    }
}

Framebuffer& TextureStore::FramebufferOf(RenderTexture& texture) {
    const glm::ivec2 size(texture.Width(), texture.Height());
    // Built in place on first use, since a Framebuffer cannot be moved. The reference stays good
    // until Sweep removes the entry.
    return _framebuffers.try_emplace(texture, size, texture.DepthBits(), texture.Samples()).first->second;
}

void TextureStore::Sweep() {
    const auto destroyed = [](const auto& entry) { return !entry.first; };
    std::erase_if(_uploaded, destroyed);
    std::erase_if(_framebuffers, destroyed);
}

void TextureStore::BindUploaded(Texture& texture) {
    Uploaded& uploaded = _uploaded[texture];
    glBindTexture(GL_TEXTURE_2D, uploaded.name);

    const glm::ivec2 size(texture.Width(), texture.Height());
    // A new entry has size 0, which no texture that gets past Bind shares, so its first use always
    // allocates storage.
    if (uploaded.size != size || uploaded.format != texture.Format()) {
        uploaded.size = size;
        uploaded.format = texture.Format();
        const bool single = texture.Format() == PixelFormat::R8;
        glTexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, size.x, size.y, 0, single ? GL_RED : GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
    }
    // An empty range means that the device's copy is current, and nothing is sent.
    if (const Texture::Rows changed = texture.TakeChangedRows(); changed.end > changed.first) {
        UploadRows(texture, changed);
    }
}

} // namespace Engine::Gl
