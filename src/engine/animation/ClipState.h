#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/BoundProperty.h"

namespace Engine {

/// Where one clip of a `ClipPlayer` stands.
class ClipState {
public:
    explicit ClipState(Handle<AnimationClip> clip) : _clip(clip) {}

    const std::string& Name() const { return _clip->Name(); }
    /// Seconds.
    float Length() const { return _clip->Length(); }

    /// An enabled state is sampled, and its player advances it.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    /// 0…1: how far sampling moves each property from the value it has to the clip's.
    void SetWeight(float weight) { _weight = weight; }
    /// 0 at the start of the clip and 1 at its end.
    void SetNormalizedTime(float time) { _elapsed = time * Length(); }

private:
    friend class ClipPlayer;

    void Sample(SceneObject& player);
    void Advance(SceneObject& player, float seconds);

    Handle<AnimationClip> _clip;
    /// One for each track, from the first sampling on.
    std::vector<BoundProperty> _properties;
    double _elapsed = 0;
    float _weight = 1;
    bool _enabled = false;
};

} // namespace Engine
