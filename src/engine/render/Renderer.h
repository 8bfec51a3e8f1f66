#pragma once

#include "engine/render/materials/Material.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class DrawList;
struct Paint;

/// Something that cameras see while it is active and enabled. It has a material in each of its slots: a shared one,
/// or a copy of its own. It costs nothing in a frame that is not drawn.
class Renderer : public Behaviour {
    ENGINE_TYPE(Renderer);

public:
    /// Empty for a slot that has none.
    Handle<Material> SharedMaterial(std::size_t slot = 0) const;
    const std::vector<Handle<Material>>& SharedMaterials() const { return _materials; }
    /// Destroys the renderer's own copy in that slot, if it has one.
    void SetSharedMaterial(Handle<Material> material, std::size_t slot = 0);
    /// The same material in every slot.
    void FillSharedMaterials(Handle<Material> material);

    /// A copy that only this renderer draws with, named "<name> (Instance)". It is made on first use and destroyed
    /// with the renderer.
    Handle<Material> OwnMaterial(std::size_t slot = 0);
    std::vector<Handle<Material>> OwnMaterials();

    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Adds what it shows. Runs once for every camera that draws its layer, and must not change the scene.
    virtual void Submit(DrawList& list) = 0;

protected:
    /// The slot's material, its own copy before the shared one, with the renderer's sorting order.
    Paint PaintOf(std::size_t slot = 0) const;
    /// The first slot's material, or else `Material::DefaultImage`, with the texture.
    Paint ImagePaint(Handle<Texture> texture) const;

private:
    std::vector<Handle<Material>> _materials;
    int _sortingOrder = 0;
    /// By slot; empty until one is asked for.
    std::vector<Handle<Material>> _copies;
};

} // namespace Engine
