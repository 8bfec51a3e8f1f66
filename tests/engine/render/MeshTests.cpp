/*
 * Loads meshes from small JSON files and checks their geometry by sums over all triangles, not by
 * comparing vertices. `LoadMesh` wraps a part in a mesh file, and `Sum` hands a measure the first
 * corner and the area vector of each triangle. Volume, facing and area are then just different
 * measures over the same loop.
 */
#include "engine/content/Content.h"
#include "engine/render/meshes/Mesh.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Engine;
using Testing::Harness;

namespace {

/// Each part in a file of its own, since a file is loaded once.
Handle<Mesh> LoadMesh(const Harness& engine, std::string_view part) {
    // The counter is static and runs on from one test to the next, so no file name comes up twice
    // in a run.
    static int loaded = 0;
    const std::string path = fmt::format("Mesh{}.json", ++loaded);
    engine.WriteContent(path, fmt::format(R"({{"type": "Mesh", "parts": [{{{}}}]}})", part));
    return Content::Load<Mesh>(path);
}

/// Adds up `measure(corner, front)` over the triangles; `front` is as long as the triangle is large.
float Sum(const Geometry& geometry, const std::function<float(const Vertex&, Vec3)>& measure) {
    float sum = 0;
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
        // `at` makes an index beyond the vertices throw instead of reading stray memory.
        const auto corner = [&](std::size_t n) { return geometry.vertices.at(geometry.indices[i + n]); };
        // The cross product of two edges is twice as long as the triangle's area, hence the
        // halving in the next step.
        const Vec3 front = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        sum += measure(corner(0), front / 2.0F);
    }
    return sum;
}

TEST(Meshes, SolidsAreClosedFaceOutwardsAndHaveTheirVolume) {
    constexpr float Pi = Math::Pi;
    // The volumes follow from the sizes. The bevelled cube is a core of 1, six slabs of 0.5,
    // twelve edge prisms of 0.125 and eight corners of 1/48: 1 + 3 + 1.5 + 1/6. The tapered
    // cylinder is a frustum with radii 1 and 0.5: Pi * 3 / 3 * (1 + 0.5 + 0.25). The torus is a
    // ring 4 * Pi long whose tube is an octagon of area 2 * sqrt(2), not a circle.
    const std::pair<std::string_view, float> cases[] = {
        {R"("shape": "Cube", "size": [1, 2, 3], "rotation": [10, 20, 30])", 6},
        {R"("shape": "BevelledCube", "size": 2, "bevel": 0.5)", 1 + 3 + 1.5F + 1.0F / 6},
        {R"("shape": "Sphere", "size": [2, 4, 6])", 8 * Pi},
        {R"("shape": "Sphere", "size": 2, "faceted": true)", 4 * Pi / 3},
        {R"("shape": "Capsule", "size": [2, 5, 2])", 4 * Pi / 3 + 3 * Pi},
        {R"("shape": "Cylinder", "size": [2, 3, 2], "taper": 0.5)", 1.75F * Pi},
        {R"("shape": "Cone", "size": [2, 3, 2])", Pi},
        {R"("shape": "Torus", "size": [6, 2, 6])", 4 * Pi * 2 * std::numbers::sqrt2_v<float>},
    };
    const Harness engine;
    for (const auto& [part, volume] : cases) {
        // Away from the origin, a hole would change the sum.
        const Handle<Mesh> mesh = LoadMesh(engine, fmt::format(R"({}, "detail": 64, "position": [9, 8, 7])", part));
        const Geometry& solid = mesh->Slots().at(0);
        // Each term is the signed volume of the tetrahedron between the origin and a triangle;
        // over a closed surface they add up to the solid's volume. One percent is left for curves
        // made of flat facets.
        EXPECT_NEAR(Sum(solid, [](const Vertex& v, Vec3 front) { return glm::dot(v.position, front) / 3; }), volume,
                    volume / 100)
            << part;
        // Counts the triangles whose first corner has a normal that does not point to their front
        // side.
        EXPECT_EQ(Sum(solid, [](const Vertex& v, Vec3 front) { return glm::dot(v.normal, front) > 0 ? 0.0F : 1.0F; }),
                  0)
            << part;
    }
}

TEST(Meshes, ThePlaneIsTenUnitsAcrossAndTilesShareItBetweenTwoSlots) {
    const Harness engine;
    const auto areaFromAbove = [](const Vertex&, Vec3 front) { return front.y; };
    EXPECT_FLOAT_EQ(Sum(LoadMesh(engine, R"("shape": "Plane")")->Slots().at(0), areaFromAbove), 100);

    const Handle<Mesh> tiles = LoadMesh(engine, R"("shape": "Tiles", "detail": 5)");
    // Five by five tiles of 2 x 2 units make 25 squares of area 4: 13 of them give 52 and the
    // other 12 give 48.
    EXPECT_FLOAT_EQ(Sum(tiles->Slots().at(0), areaFromAbove), 52);
    EXPECT_FLOAT_EQ(Sum(tiles->Slots().at(1), areaFromAbove), 48);
}

TEST(Meshes, APartThatGivesNoShapeIsAnErrorThatNamesTheFile) {
    const Harness engine;
    for (const std::string_view part : {R"("detail": 2)", R"("size": [1, 0, 1])", R"("slot": -1)", R"("bevel": -1)"}) {
        // Every path that `LoadMesh` makes ends in ".json", so finding it in the message shows
        // that the file is named.
        EXPECT_THAT([&] { LoadMesh(engine, part); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(".json")));
    }
}

} // namespace
