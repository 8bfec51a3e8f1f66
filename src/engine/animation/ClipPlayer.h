#pragma once

#include "engine/animation/AnimationDriver.h"
#include "engine/animation/ClipState.h"

namespace Engine {

/// What becomes of the clips that are playing when another starts.
enum class PlayMode { StopOthers, KeepOthers };

/// Plays clips by name, without a graph, or poses its object at any moment of one. Disabling it stops them all.
class ClipPlayer : public AnimationDriver {
    ENGINE_TYPE(ClipPlayer);

public:
    /// In the authored order of the clips.
    const std::vector<std::shared_ptr<ClipState>>& States() const { return _states; }
    /// Null when it has no such clip.
    std::shared_ptr<ClipState> FindState(std::string_view clipName) const;

    /// From its start, unless it is playing already. False when it has no such clip.
    bool Play(std::string_view clipName, PlayMode mode = PlayMode::StopOthers);
    bool IsPlaying(std::string_view clipName) const;
    void Stop();

    /// Applies the enabled states now, without advancing them or raising events.
    void Sample();

private:
    void Validate() override;
    void FieldsAssigned() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Advance(float seconds) override;

    std::vector<Handle<AnimationClip>> _clips;
    /// Plays the first clip whenever it is enabled.
    bool _autoPlay = false;
    std::vector<std::shared_ptr<ClipState>> _states;
};

} // namespace Engine
