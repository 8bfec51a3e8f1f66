#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/meshes/Mesh.h"

namespace Engine {

/// Draws a mesh where its object is, and further pieces where other objects are: a figure whose limbs move is still
/// one renderer with one set of materials.
class MeshRenderer : public Renderer {
    ENGINE_TYPE(MeshRenderer);

public:
    void Submit(DrawList& list) override;

private:
    struct Piece {
        Handle<Mesh> mesh;
        /// The piece is hidden while this object is inactive.
        Handle<Transform> follows;
        /// The renderer's slot for the mesh's first one.
        int slot = 0;

        void Fields(auto& field) {
            field("mesh", mesh);
            field("follows", follows);
            field("slot", slot);
        }
    };

    void Validate() override;
    void SubmitMesh(DrawList& list, Mesh& mesh, const Transform& place, std::size_t firstSlot) const;

    Handle<Mesh> _mesh;
    std::vector<Piece> _pieces;
};

} // namespace Engine
