#pragma once

#include "engine/core/Enum.h"
#include "engine/render/meshes/Geometry.h"

namespace Engine {

/// All are centred on the origin and one unit across, with y as their axis. `Quad` stands upright and faces -z;
/// `Plane` and `Tiles` lie flat, face up and are 10 units across.
enum class Shape { Cube, BevelledCube, Sphere, Capsule, Cylinder, Cone, Torus, Quad, Plane, Tiles };
ENGINE_ENUM(Shape, Cube, BevelledCube, Sphere, Capsule, Cylinder, Cone, Torus, Quad, Plane, Tiles)

/// One placed, coloured shape of a mesh.
struct Primitive {
    Shape shape = Shape::Cube;
    /// Segments round a round shape; tiles along a side of `Tiles`.
    int detail = 12;
    Vec3 position{0};
    Quat rotation;
    /// Bevels, the ends of a capsule and the tube of a torus keep their form whatever the size.
    Vec3 size{1};
    /// The width of the cut edges of a `BevelledCube`, and of the rims of a `Cylinder` that asks for it.
    std::optional<float> bevel;
    /// The top of a `Cylinder` as a share of its bottom.
    float taper = 1;
    /// Shades every face evenly, for a cut look.
    bool faceted = false;
    Color color = Colors::White;
    /// False keeps `color` whatever the material's colour is.
    bool tinted = true;
    /// The material slot. `Tiles` alternates between this one and the next.
    int slot = 0;

    void Fields(auto& field) {
        field("shape", shape);
        field("detail", detail);
        field("position", position);
        field("rotation", rotation);
        field("size", size);
        field("bevel", bevel);
        field("taper", taper);
        field("faceted", faceted);
        field("color", color);
        field("tinted", tinted);
        field("slot", slot);
    }

    /// Throws `ContentError` for values that give no shape.
    void Validate() const;
    /// Adds its triangles to the geometry of its slots.
    void Build(std::vector<Geometry>& slots) const;
};

} // namespace Engine
