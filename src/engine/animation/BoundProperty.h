#pragma once

#include "engine/animation/Track.h"

namespace Engine {

/// A track's property on one particular object, found once. When the object is missing or gone, it does nothing.
class BoundProperty {
public:
    BoundProperty(const Track& track, SceneObject& player);
    /// On a target found beforehand.
    static BoundProperty On(const Track& track, Handle<Object> target) { return {track.Property(), target}; }

    Vec4 Get() const { return _target ? _property->get(*_target) : Vec4(); }

    void Set(Vec4 value) const {
        if (Object* target = _target.Get()) {
            _property->set(*target, value);
        }
    }

    /// Sets a value `share` of the way between the two. Angles take the shorter way; a switch flips at once.
    void SetBetween(Vec4 from, Vec4 to, float share) const;

private:
    BoundProperty(const PropertyInfo& property, Handle<Object> target) : _target(target), _property(&property) {}

    Handle<Object> _target;
    const PropertyInfo* _property;
};

} // namespace Engine
