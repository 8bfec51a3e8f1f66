/*
 * Keeps a local pose as the source of truth and derives the world pose from it on demand. Setters
 * store the local value and call `Invalidate`, which marks this transform and its dependents
 * stale; `Recompute` later rebuilds the cache from the parent's world pose. Changes of place go
 * through `Unlink` and `Link`, which keep the sibling lists and the parent pointer in step and
 * notify the parent.
 */
#include "engine/scene/Transform.h"

#include "engine/content/Describe.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Engine {

namespace {

// Works per component, so one zero axis does not spoil the others: (6, 5, 4) by (2, 0, 4) with
// fallback (1, 1, 1) gives (3, 1, 1).
Vec3 DivideOr(Vec3 value, Vec3 divisor, Vec3 fallback) {
    for (glm::length_t i = 0; i < 3; ++i) {
        value[i] = divisor[i] == 0 ? fallback[i] : value[i] / divisor[i];
    }
    return value;
}

} // namespace

ENGINE_DESCRIBE(Transform, Component, "Engine.Transform") {
    type.Field("position", &Transform::_localPosition);
    type.Field("rotation", &Transform::_localRotation);
    type.Field("scale", &Transform::_localScale);
    // Unlike the fields of the same names, which refer to the members directly, position and scale
    // go through their setters here and so invalidate the world pose.
    type.Property("position", &Transform::LocalPosition, &Transform::SetLocalPosition);
    type.Property("rotation", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, PropertyKind::EulerAngles);
    type.Property("scale", &Transform::LocalScale, &Transform::SetLocalScale);
}

void Transform::SetLocalPosition(Vec3 position) {
    PlaceAt(position);
    LocalPositionSet();
}

void Transform::SetLocalRotation(Quat rotation) {
    _localRotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    Invalidate();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // The conjugate undoes the parent's rotation because rotations are unit quaternions;
    // normalizing keeps rounding errors from building up.
    SetLocalRotation(_parent ? glm::normalize(glm::conjugate(_parent->Rotation()) * rotation) : rotation);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // Goes up to the top first, then undoes translation, rotation and scale at each level on the
    // way back. Under a parent at (10, 0, 0) with scale 2 and no rotation, world (14, 0, 0)
    // becomes (2, 0, 0). An axis with zero scale gives 0.
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return DivideOr(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale, Vec3(0));
}

void Transform::SetParent(Handle<Transform> parent, KeepPose keep) {
    Transform* newParent = parent == nullptr ? nullptr : &*parent;
    if (newParent == _parent) {
        return;
    }
    // Refuses a cycle, including an object under itself, and a link between a tree in the scene
    // and one outside it.
    if (newParent && (newParent->IsWithin(*this) || newParent->Owner().InScene() != Owner().InScene())) {
        throw InvalidOperationError("'" + Owner().Path() + "' cannot go under '" + newParent->Owner().Path() + "'");
    }

    // Copied before unlinking, since the world pose depends on the old parent.
    const WorldPose before = World();
    Unlink();
    Link(newParent);
    if (keep == KeepPose::World) {
        // A world scale of 6 under a parent of scale 2 becomes a local 3. Where the parent's scale
        // is zero no local value could restore it, so the local one stays.
        SetLocalScale(_parent ? DivideOr(before.scale, _parent->WorldScale(), _localScale) : before.scale);
        SetRotation(before.rotation);
        SetPosition(before.matrix[3]);
    }
    // Comes last, so that callbacks caused by the new ancestors see the final pose.
    Scene::Current().RefreshActivity(Owner());
}

Transform& Transform::Root() {
    return _parent ? _parent->Root() : *this;
}

bool Transform::IsWithin(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int Transform::SiblingIndex() const {
    const std::vector<Transform*>* siblings = Siblings();
    return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
    if (std::vector<Transform*>* siblings = Siblings()) {
        std::erase(*siblings, this);
        // The index is the place in the finished list, because the transform is removed before the
        // size is read. Of four siblings, index 9 is clamped to 3, the last place.
        siblings->insert(siblings->begin() + std::clamp(index, 0, static_cast<int>(siblings->size())), this);
        TellParent();
    }
}

void Transform::PlaceAt(Vec3 localPosition) {
    _localPosition = localPosition;
    Invalidate();
}

void Transform::Recompute() const {
    const glm::mat3 axes = glm::mat3_cast(_localRotation);
    // The columns are the rotated axes, each stretched by its scale, then the translation: scale
    // applies first, then rotation, then position.
    const Mat4 local(Vec4(axes[0] * _localScale.x, 0), Vec4(axes[1] * _localScale.y, 0),
                     Vec4(axes[2] * _localScale.z, 0), Vec4(_localPosition, 1));
    if (_parent) {
        const WorldPose& parent = _parent->World();
        // Tells the parent that a child now relies on its pose, so that its next `Invalidate`
        // reaches the children.
        _parent->_freshChild = true;
        _world = {parent.matrix * local, parent.rotation * _localRotation, parent.scale * _localScale,
                  _world.version + 1};
    } else {
        _world = {local, _localRotation, _localScale, _world.version + 1};
    }
    _stale = false;
}

void Transform::Invalidate() {
    // Stops early in two cases: if this was already stale, its children were marked then, and if
    // no child has recomputed since, none holds a pose that depends on this one. Moving an object
    // repeatedly between reads therefore walks its subtree once.
    if (!std::exchange(_stale, true) && std::exchange(_freshChild, false)) {
        for (Transform* child : _children) {
            child->Invalidate();
        }
    }
}

std::vector<Transform*>* Transform::Siblings() const {
    if (_parent) {
        return &_parent->_children;
    }
    // Top objects in the scene are siblings in the scene's root list; outside the scene a top
    // object has no sibling list.
    return Owner().InScene() ? &Scene::Current()._roots : nullptr;
}

void Transform::Link(Transform* parent) {
    // Set first, because `Siblings` picks the list by the parent. The transform becomes the last
    // sibling.
    _parent = parent;
    if (std::vector<Transform*>* siblings = Siblings()) {
        siblings->push_back(this);
    }
    Invalidate();
    ParentChanged();
    TellParent();
}

void Transform::Unlink() {
    if (std::vector<Transform*>* siblings = Siblings()) {
        // From both ends at once: it is mostly the newest that moves on, or the oldest of a batch that came together.
        for (std::size_t front = 0, back = siblings->size(); front < back; ++front) {
            if ((*siblings)[front] == this) {
                siblings->erase(siblings->begin() + static_cast<std::ptrdiff_t>(front));
                break;
            }
            if ((*siblings)[--back] == this) {
                siblings->erase(siblings->begin() + static_cast<std::ptrdiff_t>(back));
                break;
            }
        }
    }
    // The parent is told after the child has left its list, but before the pointer that leads to
    // it is cleared.
    TellParent();
    _parent = nullptr;
}

void Transform::TellParent() {
    if (_parent) {
        _parent->ChildrenChanged();
    }
}

} // namespace Engine
