/*
 * Manages two parallel lists by slot: the shared materials and the renderer's own copies of them.
 * PaintOf prefers the copy, which OwnMaterial makes on demand and SetSharedMaterial destroys when
 * another material takes its place. Either list may be shorter than the slot asked for, so reads
 * and writes go through InSlot and PutInSlot.
 */
#include "engine/render/Renderer.h"

#include "engine/content/Describe.h"
#include "engine/core/Lifetime.h"
#include "engine/render/DrawList.h"

#include <algorithm>

namespace Engine {

namespace {

Handle<Material> InSlot(const std::vector<Handle<Material>>& materials, std::size_t slot) {
    return slot < materials.size() ? materials[slot] : nullptr;
}

void PutInSlot(std::vector<Handle<Material>>& materials, std::size_t slot, Handle<Material> material) {
    // The list grows but never shrinks: putting slot 3 into a list of one makes it four long, with
    // slots 1 and 2 empty.
    materials.resize(std::max(materials.size(), slot + 1));
    materials[slot] = material;
}

} // namespace

ENGINE_DESCRIBE(Renderer, Behaviour, "Engine.Renderer") {
    type.Field("materials", &Renderer::_materials);
    type.Field("sortingOrder", &Renderer::_sortingOrder);
}

Handle<Material> Renderer::SharedMaterial(std::size_t slot) const {
    return InSlot(_materials, slot);
}

void Renderer::SetSharedMaterial(Handle<Material> material, std::size_t slot) {
    // Passing in the renderer's own copy changes nothing; otherwise it would be destroyed and then
    // stored as the shared material.
    if (const Handle<Material> copy = InSlot(_copies, slot); copy != material) {
        DestroyImmediate(copy);
        PutInSlot(_materials, slot, material);
    }
}

void Renderer::FillSharedMaterials(Handle<Material> material) {
    // Counts at least one slot, so a renderer without materials still gets one in slot 0.
    for (std::size_t slot = 0; slot < std::max<std::size_t>(_materials.size(), 1); ++slot) {
        SetSharedMaterial(material, slot);
    }
}

Handle<Material> Renderer::OwnMaterial(std::size_t slot) {
    const Handle<Material> shared = SharedMaterial(slot);
    if (!InSlot(_copies, slot) && shared) {
        // The clean-up is registered once, before the first copy is stored. It walks the list when
        // the renderer is destroyed, so copies made later are covered as well.
        if (_copies.empty()) {
            Disposable::Create([this] { std::ranges::for_each(_copies, Destroy); }).AddTo(UntilDestroyed());
        }
        const Handle<Material> copy = Assets::Copy(shared);
        copy->SetName(shared->Name() + " (Instance)");
        PutInSlot(_copies, slot, copy);
    }
    return InSlot(_copies, slot);
}

std::vector<Handle<Material>> Renderer::OwnMaterials() {
    std::vector<Handle<Material>> materials;
    materials.reserve(_materials.size());
    for (std::size_t slot = 0; slot < _materials.size(); ++slot) {
        // A slot without a shared material adds an empty handle, which keeps positions in the
        // result equal to slot numbers.
        materials.push_back(OwnMaterial(slot));
    }
    return materials;
}

Paint Renderer::PaintOf(std::size_t slot) const {
    const Handle<Material> copy = InSlot(_copies, slot);
    return {.material = copy ? copy : SharedMaterial(slot), .sortingOrder = _sortingOrder};
}

Paint Renderer::ImagePaint(Handle<Texture> texture) const {
    const Handle<Material> material = PaintOf().material;
    return {material ? material : Material::DefaultImage(), texture, _sortingOrder};
}

} // namespace Engine
