#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// One byte a pixel, the bottom row first.
struct GrayImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// Zero outside the image.
    std::uint8_t At(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height
                   ? 0
                   : pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width)) +
                            static_cast<std::size_t>(x)];
    }
};

/// The signed distance to the edge of an anti-aliased shape: 255 at `spread` texels inside, half of that on the edge,
/// 0 at `spread` texels outside. A texel spans `pixelsPerTexel` of the shape's pixels, and there is a margin of
/// `spread` texels all round.
GrayImage MakeDistanceField(const GrayImage& coverage, int pixelsPerTexel, int spread);

} // namespace Engine
