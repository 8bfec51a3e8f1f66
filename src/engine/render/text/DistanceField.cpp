/*
 * Turns a coverage picture into a smaller picture of signed distances. The half-covered contour is
 * traced as short segments, and each segment lowers the squared distance of the texels around it.
 * The coverage at each texel then decides the sign, and the result is packed into a byte.
 */
#include "engine/render/text/DistanceField.h"

#include "engine/core/Math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace Engine {

namespace {

// No byte equals this value, so a pixel is strictly inside or outside and a crossing never falls
// exactly on a pixel centre.
constexpr float HalfCovered = 127.5F;

// In pixels as TraceEdge makes it, in texels once MakeDistanceField has converted it.
struct Segment {
    Vec2 from;
    Vec2 to;
};

/// Marching squares over the pixel centres, which finds the edge to a small fraction of a pixel.
std::vector<Segment> TraceEdge(const GrayImage& coverage) {
    // The first corner is repeated at the end, so that the fourth side needs no wrapping round.
    constexpr std::array<Vec2, 5> Corners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}};
    std::vector<Segment> edge;
    // Starting one pixel outside, where coverage reads as zero, closes the contour of a shape that
    // touches the border.
    for (int y = -1; y < coverage.height; ++y) {
        for (int x = -1; x < coverage.width; ++x) {
            const std::array<int, 5> values{coverage.At(x, y), coverage.At(x + 1, y), coverage.At(x + 1, y + 1),
                                            coverage.At(x, y + 1), coverage.At(x, y)};
            bool open = false;
            for (std::size_t side = 0; side < 4; ++side) {
                const float from = static_cast<float>(values[side]) - HalfCovered;
                const float to = static_cast<float>(values[side + 1]) - HalfCovered;
                if (from * to < 0) {
                    // Values of 51 and 255 lie 76.5 below and 127.5 above the threshold, so the
                    // crossing is at 76.5 / 204 = 0.375 of the side.
                    const Vec2 crossing = Vec2(x, y) + glm::mix(Corners[side], Corners[side + 1], from / (from - to));
                    // A closed walk round the cell crosses the edge 0, 2 or 4 times. Odd crossings
                    // open a segment and even ones end it, so none is left half made.
                    if (!std::exchange(open, !open)) {
                        edge.push_back({crossing, crossing});
                    }
                    edge.back().to = crossing;
                }
            }
        }
    }
    return edge;
}

/// Lowers the squared distances of the texels within `reach` to their distance from the segment.
void Approach(std::vector<float>& squares, const GrayImage& field, Segment segment, int reach) {
    const Vec2 along = segment.to - segment.from;
    // The dot product with this gives the share of the way along the segment. The lower bound
    // avoids dividing by zero for a segment of no length, which then acts as a point.
    const Vec2 projector = along / std::max(Math::SquaredLength(along), Math::Epsilon);
    const glm::ivec2 centre(glm::round(segment.from));
    const glm::ivec2 first = glm::max(centre - reach, 0);
    // A box that lies wholly outside the field ends before it begins, and the loops do nothing.
    const glm::ivec2 last = glm::min(centre + reach, glm::ivec2(field.width, field.height) - 1);
    for (int y = first.y; y <= last.y; ++y) {
        float* row = &squares[static_cast<std::size_t>(y) * static_cast<std::size_t>(field.width)];
        const float dy = static_cast<float>(y) - segment.from.y;
        for (int x = first.x; x <= last.x; ++x) {
            const float dx = static_cast<float>(x) - segment.from.x;
            const float share = Math::Clamp01(dx * projector.x + dy * projector.y);
            const float offX = dx - along.x * share;
            const float offY = dy - along.y * share;
            row[x] = std::min(row[x], offX * offX + offY * offY);
        }
    }
}

/// `point` counts from the centre of the first pixel.
bool IsInside(const GrayImage& coverage, Vec2 point) {
    // Rounding down, not towards zero, keeps the share between 0 and 1 for points left of or below
    // the first pixel too.
    const glm::ivec2 cell(glm::floor(point));
    const Vec2 share = point - Vec2(cell);
    const auto row = [&](int y) {
        return std::lerp(static_cast<float>(coverage.At(cell.x, y)), static_cast<float>(coverage.At(cell.x + 1, y)),
                         share.x);
    };
    return std::lerp(row(cell.y), row(cell.y + 1), share.y) > HalfCovered;
}

} // namespace

GrayImage MakeDistanceField(const GrayImage& coverage, int pixelsPerTexel, int spread) {
    // Rounds up, so a last partial texel is kept: 5 pixels at 2 a texel with a spread of 12 give 3
    // + 24 = 27 texels.
    const auto texels = [&](int pixels) { return (pixels + pixelsPerTexel - 1) / pixelsPerTexel + 2 * spread; };
    GrayImage field{texels(coverage.width), texels(coverage.height)};
    const auto scale = static_cast<float>(pixelsPerTexel);
    const auto reach = static_cast<float>(spread);
    // The centre of the first texel, counted in pixels from the centre of the first pixel. At 2
    // pixels a texel and a spread of 12 it is -23.5, which puts texel 12 at 0.5, midway between
    // the first two pixels.
    const Vec2 firstTexel((0.5F - reach) * scale - 0.5F);

    // Starting at the full reach caps the distance, so texels far from any edge end up at exactly
    // 0 or 255.
    std::vector<float> squares(static_cast<std::size_t>(field.width * field.height), reach * reach);
    for (const Segment& segment : TraceEdge(coverage)) {
        Approach(squares, field, {(segment.from - firstTexel) / scale, (segment.to - firstTexel) / scale}, spread);
    }

    field.pixels.reserve(squares.size());
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            // The count of pixels written so far is the index of the current texel, as both run
            // row by row.
            const float distance = std::sqrt(squares[field.pixels.size()]) / reach;
            const float depth = IsInside(coverage, firstTexel + Vec2(x, y) * scale) ? distance : -distance;
            // Maps -1 to 0, 0 to 128 after rounding, and 1 to 255.
            field.pixels.push_back(static_cast<std::uint8_t>(std::lround((depth + 1) * HalfCovered)));
        }
    }
    return field;
}

} // namespace Engine
