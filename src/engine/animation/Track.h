#pragma once

#include "engine/animation/AnimationTarget.h"
#include "engine/content/PropertyInfo.h"
#include "engine/tween/Ease.h"

#include <optional>
#include <vector>

namespace Engine {

/// The keys of one property in a clip.
class Track {
public:
    /// `address` is "<object path>:[<Type>.]<property>"; without a type, the object's property or its transform's.
    Track(std::string_view address, const ContentNode& keys);

    const AnimationTarget& Target() const { return _target; }
    const PropertyInfo& Property() const { return *_property; }
    bool DrivesSameAs(const Track& other) const { return _target == other._target && _property == other._property; }
    float EndTime() const { return _keys.back().time; }

    /// Holds the first and the last value beyond the ends. `ease` leads to the keys that name none of their own.
    Vec4 Evaluate(float time, Ease ease) const;

private:
    struct Key {
        float time = 0;
        Vec4 value;
        std::optional<Ease> ease;
    };

    void ReadKey(const ContentNode& node);

    AnimationTarget _target;
    const PropertyInfo* _property = nullptr;
    /// At least one, with rising times.
    std::vector<Key> _keys;
};

} // namespace Engine
