/*
 * Turns one authored shape into triangles and adds them to the geometry of its slot. Build has
 * Unplaced make the shape at its full size around the origin; Place then facets it if asked, welds
 * it, moves it into position and appends it. Round shapes are a profile that Lathe turns about the
 * y axis, while boxes, tiles and quads are put together from flat polygons. Validate has to pass
 * first, because a side of 0 would end up as a divisor.
 */
#include "engine/render/meshes/Primitive.h"

#include "engine/core/Errors.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

namespace {

constexpr float PlaneSize = 10;
/// Of the smallest side.
constexpr float DefaultBevelShare = 0.12F;

/// A point of the outline that is turned about the y axis; x is the distance from the axis.
struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
};

/// From the top down. Two points in one place make a sharp edge.
using Profile = std::vector<ProfilePoint>;

constexpr Vec2 Upwards{0, 1};
constexpr Vec2 Downwards{0, -1};

/// Clockwise from straight up.
Vec2 Direction(float radians) {
    return {std::sin(radians), std::cos(radians)};
}

float Share(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

Vec3 FaceNormal(Vec3 a, Vec3 b, Vec3 c) {
    return glm::normalize(glm::cross(b - a, c - a));
}

/// Winds the triangle so that its front is on the side of its normals; one without an area is left out.
void AddTriangle(Geometry& geometry, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const std::vector<Vertex>& v = geometry.vertices;
    const Vec3 front = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    // The length of the cross product is twice the area. Triangles collapse where a ring shrinks
    // to a point or two rings coincide, and are dropped here.
    if (glm::length(front) < Math::Epsilon * Math::Epsilon) {
        return;
    }
    // Callers may thus pass the corners in either order, as long as the normals point outwards.
    if (glm::dot(front, v[a].normal + v[b].normal + v[c].normal) < 0) {
        std::swap(b, c);
    }
    geometry.indices.insert(geometry.indices.end(), {a, b, c});
}

/// The corners go round a convex polygon, either way.
void AddPolygon(Geometry& geometry, std::initializer_list<Vertex> corners) {
    const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
    // The vertices go in without indices, and the loop fans out from the first corner: four
    // corners give (0, 1, 2) and (0, 2, 3).
    geometry.Append(corners, {});
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        AddTriangle(geometry, first, first + i - 1, first + i);
    }
}

/// `depth` stretches the result along z. A texture lies on it as seen from above.
Geometry Lathe(const Profile& profile, int segments, float depth) {
    // The widest ring reaches the edge of the texture: there `radius / width` is 0.5, and uv runs
    // from 0 to 1.
    const float width =
        2 * std::ranges::max(profile, {}, [](const ProfilePoint& p) { return p.position.x; }).position.x;
    Geometry geometry;
    for (const ProfilePoint& point : profile) {
        // Rounding can leave a tiny radius at a pole. Snapping it to 0 makes the ring's points
        // coincide, so that AddTriangle drops the slivers.
        const float radius = point.position.x < Math::Epsilon ? 0 : point.position.x;
        for (int i = 0; i < segments; ++i) {
            const Vec2 out = Direction(2 * Math::Pi * Share(i, segments));
            // A normal takes the inverse of a stretch, so z is divided by `depth` where the
            // position is multiplied by it.
            const Vec3 normal(out.x * point.normal.x, point.normal.y, out.y * point.normal.x / depth);
            geometry.vertices.push_back({.position = {out.x * radius, point.position.y, out.y * radius * depth},
                                         .uv = Vec2(out.x, -out.y) * radius / width + 0.5F,
                                         .normal = glm::normalize(normal)});
        }
    }

    const auto around = static_cast<std::uint32_t>(segments);
    // Each ring is joined to the one after it, so the last starts none: 3 profile points with 12
    // segments give 36 vertices and rings from 0 and 12.
    for (std::uint32_t ring = 0; ring + around < geometry.vertices.size(); ring += around) {
        for (std::uint32_t i = 0; i < around; ++i) {
            const std::uint32_t here = ring + i;
            // The remainder closes the ring: after vertex 11 of 12 comes vertex 0.
            const std::uint32_t next = ring + (i + 1) % around;
            AddTriangle(geometry, here, next, next + around);
            AddTriangle(geometry, here, next + around, here + around);
        }
    }
    return geometry;
}

/// Part of an ellipse, between two angles from straight up.
void AddArc(Profile& profile, Vec2 center, Vec2 radii, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const Vec2 out = Direction(Math::Lerp(from, to, Share(i, steps)));
        // On an ellipse the normal is the direction divided by the radii; the direction itself
        // would be right only for a circle.
        profile.push_back({center + out * radii, glm::normalize(out / radii)});
    }
}

Profile SphereProfile(Vec2 half, int detail) {
    Profile profile;
    // Half as many steps from pole to pole as segments around, rounded up: a detail of 12 gives 6,
    // and 3 gives 2, which leaves one ring between the poles.
    AddArc(profile, {0, 0}, half, 0, Math::Pi, std::max(2, (detail + 1) / 2));
    return profile;
}

Profile CapsuleProfile(Vec2 half, int detail) {
    // The ends are as high as the radius, or flatter if the capsule is too short for that. Half
    // sides of 0.5 and 1.5 put their centres at y = 1 and -1, and Lathe joins them with a straight
    // side.
    const Vec2 end(half.x, std::min(half.x, half.y));
    const int steps = std::max(1, (detail + 2) / 4);
    Profile profile;
    AddArc(profile, {0, half.y - end.y}, end, 0, Math::Pi / 2, steps);
    AddArc(profile, {0, end.y - half.y}, end, Math::Pi / 2, Math::Pi, steps);
    return profile;
}

Profile TorusProfile(Vec2 half, int detail) {
    constexpr int FewestSteps = 4;
    constexpr int MostSteps = 8;
    // At most a quarter of the width, so that the inner side never crosses the axis: half sides of
    // 0.5 give a tube of 0.25 whose inner side just touches it.
    const float tube = std::min(half.y, half.x / 2);
    Profile profile;
    // The arc's last point repeats its first, which closes the tube.
    AddArc(profile, {half.x - tube, 0}, Vec2(tube), 0, 2 * Math::Pi, std::clamp(detail / 3, FewestSteps, MostSteps));
    return profile;
}

Profile CylinderProfile(Vec2 half, float taper, float bevel) {
    const Vec2 top(half.x * taper, half.y);
    const Vec2 bottom(half.x, -half.y);
    const Vec2 down = glm::normalize(bottom - top);
    // `down` turned by a quarter, which points away from the axis: (0, -1) gives (1, 0), and a
    // narrower top tilts it upwards.
    const Vec2 side(-down.y, down.x);
    // Each rim has one point for the cap and one for the side. Without a bevel the two coincide
    // but keep their own normals, which gives a sharp edge.
    return {
        {{0, top.y}, Upwards},         {{std::max(0.0F, top.x - bevel), top.y}, Upwards}, {top + down * bevel, side},
        {bottom - down * bevel, side}, {{bottom.x - bevel, bottom.y}, Downwards},         {{0, bottom.y}, Downwards}};
}

/// The bevels take their normals from the faces beside them, and so look rounded.
Geometry Box(Vec3 half, float bevel) {
    // The vertex that the face across `axis` has at the corner with these signs.
    const auto at = [&](int axis, Vec3 signs) {
        Vec3 normal(0);
        normal[axis] = signs[axis];
        const Vec2 uv(1 + signs[(axis + 1) % 3], 1 - signs[(axis + 2) % 3]);
        // The corner is drawn in by the bevel and pushed back out along the face's own axis: a
        // half side of 0.5 and a bevel of 0.1 give 0.5 on that axis and 0.4 on the others.
        return Vertex{.position = signs * (half - bevel) + normal * bevel, .uv = uv / 2.0F, .normal = normal};
    };

    Geometry geometry;
    for (int axis = 0; axis < 3; ++axis) {
        const int next = (axis + 1) % 3;
        const auto signs = [&](float own, float second, float third) {
            Vec3 result;
            result[axis] = own;
            result[next] = second;
            result[(axis + 2) % 3] = third;
            return result;
        };
        for (const float s : {-1.0F, 1.0F}) {
            AddPolygon(geometry, {at(axis, signs(s, -1, -1)), at(axis, signs(s, -1, 1)), at(axis, signs(s, 1, 1)),
                                  at(axis, signs(s, 1, -1))});
            // The strips between this face and those across `next`. Pairing each axis with only
            // the next one meets each of the 12 edges once. Without a bevel the strips have no
            // area and add no triangles.
            for (const float t : {-1.0F, 1.0F}) {
                AddPolygon(geometry, {at(axis, signs(s, t, -1)), at(axis, signs(s, t, 1)), at(next, signs(s, t, 1)),
                                      at(next, signs(s, t, -1))});
            }
        }
    }
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of `corner` pick the signs: 5 is 101 in binary and gives (1, -1, 1).
        const Vec3 signs(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        AddPolygon(geometry, {at(0, signs), at(1, signs), at(2, signs)});
    }
    return geometry;
}

/// The light squares of a chessboard for `parity` 0, the dark ones for 1.
Geometry Tiles(Vec3 size, int count, int parity) {
    const Vec3 tile = Vec3(size.x, 0, size.z) * PlaneSize / static_cast<float>(count);
    Geometry geometry;
    for (int z = 0; z < count; ++z) {
        // Squares whose x + z is even belong to parity 0, so its row 0 starts at column 0 and its
        // row 1 at column 1.
        for (int x = (z + parity) % 2; x < count; x += 2) {
            // Neighbours compute a shared corner from the same numbers, so that no crack opens between them.
            const auto corner = [&](int right, int ahead) {
                // Half the count is taken from y as well, but `tile.y` is 0, so the floor stays
                // flat. Two tiles at a size of 1 are 5 wide and run from -5 to 5.
                return Vertex{.position = (Vec3(x + right, 0, z + ahead) - static_cast<float>(count) / 2) * tile,
                              .uv = Vec2(right, 1 - ahead),
                              .normal = Axis::Up};
            };
            // AppendQuad does not correct the winding as AddTriangle does, so the corners must go
            // clockwise as seen from above.
            geometry.AppendQuad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
        }
    }
    return geometry;
}

Geometry Unplaced(const Primitive& part) {
    const Vec3 half = part.size / 2.0F;
    const float smallest = std::min({half.x, half.y, half.z});
    // A bevel beyond half the smallest side would make `half - bevel` negative and turn a box
    // inside out.
    const auto bevel = [&](float usual) { return std::min(part.bevel.value_or(usual), smallest); };
    // Profiles use x and y alone, and z comes in as a ratio: a size of (2, 1, 4) is stretched by
    // 2.
    const auto lathe = [&](const Profile& profile) { return Lathe(profile, part.detail, half.z / half.x); };

    switch (part.shape) {
    case Shape::Cube: return Box(half, 0);
    // `smallest` is a half side, hence the 2: a unit cube gets a bevel of 0.12.
    case Shape::BevelledCube: return Box(half, bevel(2 * smallest * DefaultBevelShare));
    case Shape::Sphere: return lathe(SphereProfile(half, part.detail));
    case Shape::Capsule: return lathe(CapsuleProfile(half, part.detail));
    case Shape::Cylinder: return lathe(CylinderProfile(half, part.taper, bevel(0)));
    case Shape::Cone: return lathe(CylinderProfile(half, 0, 0));
    case Shape::Torus: return lathe(TorusProfile(half, part.detail));
    case Shape::Plane: return Tiles(part.size, 1, 0);
    case Shape::Tiles: return Tiles(part.size, part.detail, 0);
    case Shape::Quad: break;
    }
    Geometry quad;
    quad.AppendQuad(QuadCorners(Vec3(0), Axis::Right * half, Axis::Up * half));
    return quad;
}

Geometry Faceted(const Geometry& smooth) {
    Geometry faceted;
    for (std::size_t i = 0; i < smooth.indices.size(); i += 3) {
        // Each triangle gets copies of its corners, since a shared vertex could hold only one
        // normal.
        const auto corner = [&](std::size_t n) { return smooth.vertices[smooth.indices[i + n]]; };
        const Vec3 normal = FaceNormal(corner(0).position, corner(1).position, corner(2).position);
        for (Vertex& vertex : faceted.Append(std::array{corner(0), corner(1), corner(2)}, std::array{0U, 1U, 2U})) {
            vertex.normal = normal;
        }
    }
    return faceted;
}

/// Keeps one of every set of equal vertices and none that is unused: each costs a run of the vertex shader.
Geometry Welded(const Geometry& loose) {
    // Equal vertices come from neighbouring faces, so the search need not go far back.
    constexpr std::ptrdiff_t Reach = 128;
    Geometry welded;
    for (const std::uint32_t index : loose.indices) {
        const Vertex& vertex = loose.vertices[index];
        const auto nearby = welded.vertices.end() - std::min(Reach, std::ssize(welded.vertices));
        // Colour and tint are left out of the comparison because Place sets them for the whole
        // shape later. An equal vertex out of reach costs only a duplicate.
        const auto equal = std::find_if(nearby, welded.vertices.end(), [&](const Vertex& other) {
            return other.position == vertex.position && other.uv == vertex.uv &&
                   Math::Approximately(other.normal, vertex.normal);
        });
        // This must come before the push: when nothing matches, the end's offset is the very index
        // that the new vertex gets, and the push may invalidate `equal`.
        welded.indices.push_back(static_cast<std::uint32_t>(equal - welded.vertices.begin()));
        if (equal == welded.vertices.end()) {
            welded.vertices.push_back(vertex);
        }
    }
    return welded;
}

void Place(const Primitive& part, const Geometry& unplaced, int slot, std::vector<Geometry>& slots) {
    const auto index = static_cast<std::size_t>(slot);
    // The list only grows: slot 2 in an empty list also creates empty slots 0 and 1.
    slots.resize(std::max(slots.size(), index + 1));
    // Faceting comes first so that welding can merge the corners within a flat face: the two
    // triangles of a quad go from 6 vertices back to 4.
    const Geometry shape = Welded(part.faceted ? Faceted(unplaced) : unplaced);
    // Only the vertices just added are changed, so shapes placed in this slot earlier stay as they
    // are.
    for (Vertex& vertex : slots[index].Append(shape.vertices, shape.indices)) {
        vertex.position = part.position + part.rotation * vertex.position;
        vertex.normal = part.rotation * vertex.normal;
        vertex.color = part.color;
        vertex.tint = part.tinted ? 1 : 0;
    }
}

} // namespace

void Primitive::Validate() const {
    constexpr int MostDetail = 128;
    constexpr int LastSlot = 15;
    // A round shape needs three segments to enclose anything, while a single tile is already a
    // floor.
    const int leastDetail = shape == Shape::Tiles ? 1 : 3;
    if (detail < leastDetail || detail > MostDetail) {
        throw ContentError(fmt::format("expected a \"detail\" from {} to {}", leastDetail, MostDetail));
    }
    if (slot < 0 || slot > LastSlot) {
        throw ContentError(fmt::format("expected a \"slot\" from 0 to {}", LastSlot));
    }
    if (std::min({size.x, size.y, size.z}) <= 0) {
        throw ContentError("expected a \"size\" above 0 along every axis");
    }
    if (bevel.value_or(0) < 0 || taper < 0) {
        throw ContentError("expected no negative \"bevel\" or \"taper\"");
    }
}

void Primitive::Build(std::vector<Geometry>& slots) const {
    Place(*this, Unplaced(*this), slot, slots);
    // The dark squares are a second shape, so that they land in a slot of their own and can take
    // another material.
    if (shape == Shape::Tiles) {
        Place(*this, Tiles(size, detail, 1), slot + 1, slots);
    }
}

} // namespace Engine
