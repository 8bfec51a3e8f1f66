#pragma once

#include "engine/animation/Track.h"
#include "engine/content/Asset.h"

namespace Engine {

struct MethodInfo;

/// A call that a clip makes when playback passes its time. Authored as [time, "<object path>:<Type>.<Method>"].
struct ClipEvent {
    float time = 0;
    AnimationTarget target;
    const MethodInfo* method = nullptr;
};

/// Keyframed properties of the object that plays it and of those around it; see docs/content.md.
class AnimationClip : public Asset {
    ENGINE_TYPE(AnimationClip);

public:
    /// Seconds; unless authored, up to its last key or event.
    float Length() const { return _length; }
    bool Loops() const { return _loop; }
    const std::vector<Track>& Tracks() const { return _tracks; }

    /// Where in the clip playback stands after `elapsed` seconds.
    float TimeAt(double elapsed) const;
    Vec4 Evaluate(const Track& track, float time) const { return track.Evaluate(time, _ease); }
    /// Calls the events that playback passes from `from` up to, but not at, `to` seconds after its start.
    void RaiseEvents(SceneObject& player, double from, double to) const;

private:
    void Validate() override;
    void FieldsAssigned() override;
    float LastMoment() const;
    void RaiseEventsOfOnePass(SceneObject& player, double from, double to) const;

    std::string _authoredName;
    std::optional<float> _authoredLength;
    float _length = 0;
    bool _loop = false;
    Ease _ease = Ease::Linear;
    std::vector<Track> _tracks;
    std::vector<ClipEvent> _events;
};

} // namespace Engine
