#pragma once

#include "engine/animation/AnimationDriver.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/BoundProperty.h"

namespace Engine {

struct AnimatorState {
    HashedName name;
    /// Clip lengths played since the state was entered; keeps rising past 1.
    float normalizedTime = 0;
    float speed = 1;
    bool loops = false;
};

/// Plays the states of an animation graph. What the current state does not drive returns to the value that it had
/// when the animator first ran. Disabling it leaves the pose as it is; enabling it starts again in the first state.
class Animator : public AnimationDriver {
    ENGINE_TYPE(Animator);

public:
    void SetBool(HashedName name, bool value);
    /// Stays set until a transition uses it or the animator is disabled.
    void SetTrigger(HashedName name);

    /// Not below 0.
    void SetSpeed(float speed);

    /// Whether naming a bool or trigger that the graph lacks logs a warning.
    void SetWarningsEnabled(bool enabled) { _warningsEnabled = enabled; }

    bool HasState(HashedName name) const;
    /// During a cross-fade, the state that is fading in.
    AnimatorState CurrentState() const;
    /// In the order of the states.
    std::vector<Handle<AnimationClip>> Clips() const;

private:
    /// What each frame reads of a channel.
    struct Channel {
        BoundProperty property;
        /// `Held::rest` has been read.
        bool restTaken = false;
        /// A state has changed it, and it has not yet returned to rest.
        bool moved = false;
    };

    /// What only a cross-fade or a return to rest reads, kept apart so that a settled pose walks less memory.
    struct Held {
        /// What it held before the animator first changed it; read then, so that a property that no state of
        /// the moment animates costs nothing.
        Vec4 rest;
        Vec4 fadeStart;
    };

    void FieldsCopied(const Object& original, const CopyMap& copies) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Advance(float seconds) override;

    AnimationGraph::Parameters FindParameter(HashedName name) const;
    const AnimationGraph::State& State() const { return _graph->States()[_state]; }
    float ClipLength() const;
    void Bind();
    bool IsDue(const AnimationGraph::Transition& transition) const;
    void TakeDueTransition();
    void Enter(std::size_t state, float fadeSeconds);
    void ApplyPose(float clipTime);

    // What every frame reads comes first.
    Handle<AnimationGraph> _graph;
    std::vector<Channel> _channels;
    std::size_t _state = 0;
    /// Seconds of playback since the state was entered.
    double _elapsed = 0;
    float _speed = 1;
    float _fadeSeconds = 0;
    /// The share of a looping clip that `_stagger` skips.
    float _phase = 0;
    /// The state's last pose has been applied.
    bool _settled = false;
    /// Starts looping clips at a point of its own, so that a crowd does not march in step.
    bool _stagger = false;
    bool _warningsEnabled = true;
    AnimationGraph::Parameters _parameters;
    /// Beside `_channels`, index for index.
    std::vector<Held> _held;
    /// For each of the graph's channels, what a copy's original found there, re-pointed into the copy; `Bind` looks
    /// up by path those that stay empty.
    std::vector<Handle<Object>> _copiedTargets;
};

} // namespace Engine
