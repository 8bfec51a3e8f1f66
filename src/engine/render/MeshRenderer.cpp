/*
 * Adds one draw-list entry for each slot of the renderer's own mesh and of its visible pieces,
 * with materials looked up through the base class.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/content/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_DESCRIBE(MeshRenderer, Renderer, "Engine.MeshRenderer") {
    type.Field("mesh", &MeshRenderer::_mesh);
    type.Field("pieces", &MeshRenderer::_pieces);
}

void MeshRenderer::Submit(DrawList& list) {
    if (_mesh) {
        SubmitMesh(list, *_mesh, GetTransform(), 0);
    }
    for (const Piece& piece : _pieces) {
        // Validate asks for both handles, yet they are tested again here, so a piece whose mesh or
        // object is gone is left out.
        if (piece.mesh && piece.follows && piece.follows->Owner().ActiveInHierarchy()) {
            // Validate refuses negative slots, which this cast would turn into huge indices.
            SubmitMesh(list, *piece.mesh, *piece.follows, static_cast<std::size_t>(piece.slot));
        }
    }
}

void MeshRenderer::Validate() {
    for (const Piece& piece : _pieces) {
        if (!piece.mesh || !piece.follows || piece.slot < 0) {
            throw ContentError(
                R"(expected a "mesh", an object that it "follows" and no negative "slot" in every piece)");
        }
    }
}

void MeshRenderer::SubmitMesh(DrawList& list, Mesh& mesh, const Transform& place, std::size_t firstSlot) const {
    // A piece with a first slot of 2 and a mesh of three slots takes the renderer's materials 2, 3
    // and 4 for mesh slots 0, 1 and 2.
    for (std::size_t slot = 0; slot < mesh.Slots().size(); ++slot) {
        list.AddMeshSlot(PaintOf(firstSlot + slot), mesh, slot, place.LocalToWorld());
    }
}

} // namespace Engine
