/*
 * Ties a track's property to its object and blends values by the kind of property.
 */
#include "engine/animation/BoundProperty.h"

namespace Engine {

BoundProperty::BoundProperty(const Track& track, SceneObject& player)
    : BoundProperty(track.Property(), track.Target().Find(player)) {}

void BoundProperty::SetBetween(Vec4 from, Vec4 to, float share) const {
    if (share >= 1 || _property->kind == PropertyKind::Switch) {
        Set(to);
    } else if (_property->kind == PropertyKind::EulerAngles) {
        // Blending as rotations takes the shorter way, which blending each angle by itself might
        // not.
        Set(PropertyValue<Vec3>::Pack(Math::ToEuler(Math::Slerp(Math::FromEuler(from), Math::FromEuler(to), share))));
    } else {
        Set(Math::Lerp(from, to, share));
    }
}

} // namespace Engine
