#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Which pose stays as it is when an object changes its parent.
enum class KeepPose { World, Local };

/// An object's pose and its place in the hierarchy. World values are cached until it or an ancestor moves.
class Transform : public Component {
    ENGINE_TYPE(Transform);

public:
    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEulerAngles() const { return Math::ToEuler(_localRotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Math::FromEuler(degrees)); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vec3 position);
    Quat Rotation() const { return World().rotation; }
    void SetRotation(Quat rotation);
    Vec3 EulerAngles() const { return Math::ToEuler(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Math::FromEuler(degrees)); }
    /// The product of the scales from the top down; exact unless a stretched parent has a turned child.
    Vec3 WorldScale() const { return World().scale; }

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }

    /// Moves along its own axes, whatever its scale.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
    /// A zero direction changes nothing.
    void LookAlong(Vec3 direction) { SetRotation(Math::LookRotation(direction, Rotation())); }

    const Mat4& LocalToWorld() const { return World().matrix; }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    /// Turns and scales, without moving.
    Vec3 TransformVector(Vec3 local) const { return LocalToWorld() * Vec4(local, 0); }
    /// An axis whose scale is zero gives zero.
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Differs from its earlier values whenever the world pose may have changed.
    std::uint32_t WorldVersion() const { return World().version; }

    Handle<Transform> Parent() const { return _parent; }
    /// Makes it the last child of `parent`, or of the scene for an empty handle; it stays put under the same parent.
    void SetParent(Handle<Transform> parent, KeepPose keep = KeepPose::World);
    Transform& Root();
    /// True for `ancestor` itself too.
    bool IsWithin(const Transform& ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    /// A copy, so that the walk may change the hierarchy.
    std::vector<Handle<Transform>> Children() const { return {_children.begin(), _children.end()}; }

    int SiblingIndex() const;
    /// Clamped to the siblings that there are.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

protected:
    /// For transforms that derive their position from something else: moves without `LocalPositionSet`.
    void PlaceAt(Vec3 localPosition);
    /// Somebody has set its position, or a new parent has.
    virtual void LocalPositionSet() {}
    /// It has a new parent, or has entered the scene. With `KeepPose::World`, `LocalPositionSet` follows.
    virtual void ParentChanged() {}
    /// A child has come, gone or changed its place among the others.
    virtual void ChildrenChanged() {}

    void FieldsAssigned() override { Invalidate(); }

private:
    friend class Scene;

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
        std::uint32_t version = 0;
    };

    const WorldPose& World() const {
        if (_stale) {
            Recompute();
        }
        return _world;
    }

    void Recompute() const;
    void Invalidate();
    /// The list that holds it: its parent's children or the scene's top objects. Null for the root of a template.
    std::vector<Transform*>* Siblings() const;
    void Link(Transform* parent);
    void Unlink();
    void TellParent();

    /// A stale transform has only stale descendants.
    mutable bool _stale = true;
    /// Set when a child works out its pose; while it is clear, every child is stale and marking them is skipped.
    mutable bool _freshChild = false;
    Vec3 _localPosition{0};
    Quat _localRotation;
    Vec3 _localScale{1};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    mutable WorldPose _world;
};

} // namespace Engine
