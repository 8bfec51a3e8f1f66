#include "gui/support/CustomOutline.h"

#include "engine/content/Describe.h"

namespace Tarnwick::Common::Modules::UI {

namespace {

constexpr int VerticesPerQuad = 6;
/// How much further the straight copies reach than the diagonal ones.
constexpr float StraightReach = 1.5F;

int Place(int value) {
    return ((value % VerticesPerQuad) + VerticesPerQuad) % VerticesPerQuad;
}

} // namespace

ENGINE_DESCRIBE(CustomOutline, DropShadow, "Tarnwick.Common.Modules.UI.CustomOutline") {
    type.Field("m_size", &CustomOutline::m_size);
    type.Field("glintEffect", &CustomOutline::glintEffect);
    type.Field("glintVertex", &CustomOutline::glintVertex);
    type.Field("glintWidth", &CustomOutline::glintWidth);
    type.Field("glintColor", &CustomOutline::glintColor);
}

void CustomOutline::ModifyMesh(UiMesh& mesh) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    const std::size_t count = mesh.vertices.size();
    if (glintEffect) {
        for (std::size_t i = 0; i < count; ++i) {
            const int place = static_cast<int>(i % VerticesPerQuad);
            for (int j = -glintWidth; j <= glintWidth; ++j) {
                if (Place(glintVertex + j) == place) {
                    mesh.vertices[i].color = glintColor;
                    break;
                }
            }
        }
    }
    const float s = m_size;
    const float reach = StraightReach * s;
    const std::array<Vec2, 8> offsets{Vec2(s, s),     Vec2(s, -s),    Vec2(-s, s),     Vec2(-s, -s),
                                      Vec2(0, reach), Vec2(reach, 0), Vec2(-reach, 0), Vec2(0, -reach)};
    // Each copy turns the vertices that the one before appended into itself and appends them again, so the
    // copies lie in order and the graphic's own vertices come last, on top.
    std::size_t first = 0;
    for (const Vec2& offset : offsets) {
        CastShadow(mesh, first, offset);
        first += count;
    }
}

} // namespace Tarnwick::Common::Modules::UI
