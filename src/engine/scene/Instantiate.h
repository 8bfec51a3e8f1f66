#pragma once

#include "engine/scene/Transform.h"

namespace Engine {

namespace Detail {

struct Placement {
    Handle<Transform> parent;
    std::optional<Vec3> position;
    Quat rotation;
};

ObjectId Instantiate(Object& original, const Placement& placement);

} // namespace Detail

/// Copies a template or a live object, with its tree, into the scene, and returns the counterpart of `original`,
/// which is an object or one of its components. The copy has the original's name, local pose and authored fields,
/// with references within the tree re-pointed, before its first callback.
template <class T>
Handle<T> Instantiate(Handle<T> original, Handle<Transform> parent = {}) {
    return Handle<T>::Unchecked(Detail::Instantiate(*original, {.parent = parent}));
}

/// The same at a position and rotation in the world.
template <class T>
Handle<T> Instantiate(Handle<T> original, Vec3 position, Quat rotation = {}, Handle<Transform> parent = {}) {
    return Handle<T>::Unchecked(Detail::Instantiate(*original, {parent, position, rotation}));
}

} // namespace Engine
