#pragma once

#include "engine/render/materials/Material.h"
#include "engine/render/meshes/Mesh.h"

#include <unordered_map>

namespace Engine {

/// What something in the world is drawn with. Without a material it is not drawn.
struct Paint {
    Handle<Material> material;
    /// Takes the place of the material's main texture.
    Handle<Texture> texture;
    /// Within a render queue, higher orders are drawn later, whatever their distance.
    int sortingOrder = 0;

    bool operator==(const Paint&) const = default;
};

/// One copy of a mesh, as the device reads it.
struct MeshInstance {
    /// The upper three rows of its matrix.
    std::array<Vec4, 3> rows{Vec4(1, 0, 0, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 1, 0)};
    Color32 color;
};

/// What one camera sees in one frame. Renderers add to it; it drops what is out of view and gathers the rest into
/// one batch for each paint and mesh. Distance orders the batches as wholes, and the things within each.
class DrawList {
public:
    /// One draw call: `instances` of a slot of `mesh`, or else loose `triangles` in world space.
    struct Batch {
        Paint paint;
        Handle<Mesh> mesh;
        std::size_t slot = 0;
        /// Its instances are turned inside out by their matrices.
        bool mirrored = false;
        std::vector<MeshInstance> instances;
        Geometry triangles;
    };

    /// Empties the list for another view.
    void Begin(const Mat4& worldToClip, Vec3 eyePosition, Quat eyeRotation);

    /// For things that face the camera.
    Quat EyeRotation() const { return _eyeRotation; }
    /// In world space.
    bool IsVisible(const BoundingSphere& bounds) const;

    /// Every slot of the mesh in one paint; `color` multiplies the mesh's and the material's.
    void AddMesh(const Paint& paint, Mesh& mesh, const Mat4& toWorld, Color32 color = {});
    void AddMeshSlot(const Paint& paint, Mesh& mesh, std::size_t slot, const Mat4& toWorld, Color32 color = {});
    /// Triangles that change from frame to frame or are too few to be worth a mesh. They keep their order.
    void AddTriangles(const Paint& paint, const Geometry& geometry, const Mat4& toWorld);
    /// A rectangle in world space that shows the whole texture, upright.
    void AddQuad(const Paint& paint, Vec3 center, Vec3 halfRight, Vec3 halfUp, Color32 color);

    /// The batches in drawing order, valid until the next `Begin`.
    std::vector<const Batch*> Finish();

private:
    struct Key {
        Paint paint;
        Handle<Mesh> mesh;
        std::size_t slot = 0;
        bool mirrored = false;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    /// One thing that was added: a run of a batch's instances or indices.
    struct Item {
        /// Negated in transparent queues, so that the least is always drawn first.
        float distance = 0;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    struct Group {
        Batch batch;
        int queue = 0;
        std::vector<Item> items;
    };

    Group& GroupFor(const Key& key);
    std::span<Vertex> AddLoose(const Paint& paint, Vec3 center, std::span<const Vertex> vertices,
                               std::span<const std::uint32_t> indices);
    void NoteItem(Group& group, Vec3 center, std::size_t first, std::size_t count) const;

    /// Each holds an inward normal and an offset.
    std::array<Vec4, 6> _frustum;
    Vec3 _eyePosition{0};
    Quat _eyeRotation;
    Vec3 _eyeForward{0};
    /// Those beyond the number of `_groupIndices` are spare, and keep their memory.
    std::vector<Group> _groups;
    std::unordered_map<Key, std::size_t, KeyHash> _groupIndices;
};

} // namespace Engine
