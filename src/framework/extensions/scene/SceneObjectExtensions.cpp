/*
 * Places, names, visits and clears scene objects and destroys copied materials.
 * InstantiateInParent resets each new copy through InitializeParent before it restores any
 * offsets. Both forms of RemoveAllChildren rest on GetChildren, which walks a copied list
 * backwards. What counts as a copied material is decided by its name alone, for own and shared
 * materials alike.
 */
#include "framework/extensions/scene/SceneObjectExtensions.h"

#include "engine/core/Lifetime.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "framework/logging/VantoruLog.h"

#include <algorithm>

namespace Vantoru::Utils::SceneObjectExtensions {

namespace {

/// The main material is the first of the list.
void DestroyCopies(const std::vector<Handle<Material>>& materials) {
    for (const Handle<Material> material : materials) {
        if (checkMaterialIsCloneOrInstance(material)) {
            DestroyImmediate(material);
        }
    }
}

} // namespace

void InitializeParent(Transform& transform, Handle<Transform> parent) {
    transform.SetParent(parent, KeepPose::Local);
    transform.SetLocalRotation({});
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalScale(Vec3(1));
}

void CopyOffsets(const SceneObject& from, const SceneObject& to) {
    // Both objects need a UI rectangle, since the handles are used without a test.
    RectTransform(to)->SetOffsets(RectTransform(from)->OffsetMin(), RectTransform(from)->OffsetMax());
}

Handle<SceneObject> InstantiateInParent(Handle<SceneObject> original, Handle<Transform> parent, bool saveOffests) {
    const Handle<SceneObject> copy = Instantiate(original, parent);
    copy->SetActive(true);
    InitializeParent(copy->GetTransform(), parent);
    if (saveOffests) {
        // Comes after InitializeParent, so that the reset of the position does not have the last
        // word over the copied offsets.
        CopyOffsets(*original, *copy);
    }
    return copy;
}

Handle<SceneObject> InstantiateInParent(Handle<SceneObject> original, Handle<SceneObject> parent, bool saveOffests) {
    return InstantiateInParent(original, parent->GetTransform(), saveOffests);
}

std::optional<std::string> GetFullHierarchyName(Handle<Transform> transform, std::string_view separator) {
    if (!transform) {
        // VantoruLog's gate drops this line, so the caller learns of the missing transform only
        // from the empty result.
        VantoruLog::LogError("Target transrom is null");
        return std::nullopt;
    }
    const std::string& name = transform->Owner().Name();
    const Handle<Transform> parent = transform->Parent();
    // Climbs to the root and appends names on the way back: Hud in Canvas in Root gives
    // Root->Canvas->Hud. The recursion runs only for an existing parent, so its result holds a
    // value.
    return parent ? fmt::format("{}{}{}", *GetFullHierarchyName(parent, separator), separator, name) : name;
}

void GetChildren(Handle<Transform> transform, const ObjectPredicate& predicate,
                 const std::function<void(SceneObject&)>& action) {
    if (!transform) {
        return;
    }
    // A list of its own, so that an action that detaches children does not disturb the walk.
    const std::vector<Handle<Transform>> children = transform->Children();
    std::for_each(children.rbegin(), children.rend(), [&](Handle<Transform> child) {
        if (child && predicate(child->Owner())) {
            action(child->Owner());
        }
    });
}

void RemoveAllChildren(Handle<Transform> transform, const ObjectPredicate& predicate) {
    GetChildren(transform, predicate, [](SceneObject& child) {
        // Destroy takes effect later in the frame; without this step the parent would still list
        // the child until then.
        child.GetTransform().SetParent(nullptr);
        Destroy(child);
    });
}

void RemoveAllChildren(Handle<Transform> transform) {
    RemoveAllChildren(transform, [](SceneObject&) { return true; });
}

Handle<Engine::RectTransform> RectTransform(const SceneObject& object) {
    return object.GetComponent<Engine::RectTransform>();
}

Handle<SceneObject> CreateEmptyChild(SceneObject& parent, std::string name) {
    const Handle<SceneObject> child = SceneObject::Create(std::move(name), parent.GetTransform());
    // Sets the world rotation: under a parent turned by 90 degrees, the child's local rotation
    // becomes the opposite turn.
    child->GetTransform().SetRotation({});
    return child;
}

bool checkMaterialIsCloneOrInstance(Handle<Material> material) {
    const auto named = [&](std::string_view mark) { return material->Name().find(mark) != std::string::npos; };
    // The handle is tested first because the lambda dereferences it. The mark may stand anywhere
    // in the name, so "Metal (Instance)" counts and "Metal" does not.
    return material && (named("(Clone)") || named("(Instance)"));
}

void ClearMaterials(SceneObject& object) {
    for (const Handle<Renderer> renderer : object.GetComponentsInChildren<Renderer>()) {
        DestroyCopies(renderer->OwnMaterials());
    }
}

void ClearSharedMaterials(SceneObject& object) {
    for (const Handle<Renderer> renderer : object.GetComponentsInChildren<Renderer>()) {
        DestroyCopies(renderer->SharedMaterials());
    }
}

void DestroyWithMaterials(SceneObject& object) {
    // Goes first, while the renderers that lead to the materials are still there.
    ClearMaterials(object);
    Destroy(object);
}

bool GetActive(const SceneObject& object) {
    return object.ActiveInHierarchy();
}

} // namespace Vantoru::Utils::SceneObjectExtensions
