/*
 * Runs an animation graph on one object. Each frame binds the channels if that is still to be
 * done, takes at most one due transition, moves the time on, writes the pose and then raises the
 * clip's events. Channels, held values and each state's tracks share one index, that of the
 * graph's channel list. Entering a state resets the time and records where a fade starts, and
 * ApplyPose blends from there to the clip or back to rest.
 */
#include "engine/animation/Animator.h"

#include "engine/content/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

/// Steps of the golden ratio spread any number of animators evenly, and leave the game's random numbers alone.
struct Phases {
    // Starting from 0, this gives about 0.618, 0.236 and 0.854.
    float Next() { return last = std::fmod(last + std::numbers::phi_v<float>, 1.0F); }

    float last = 0;
};

} // namespace

ENGINE_DESCRIBE(Animator, AnimationDriver, "Engine.Animator") {
    type.Field("graph", &Animator::_graph);
    type.Field("speed", &Animator::_speed);
    type.Field("stagger", &Animator::_stagger);
}

void Animator::SetBool(HashedName name, bool value) {
    const AnimationGraph::Parameters bit = FindParameter(name);
    // An unknown name has no bit, so nothing changes.
    _parameters = value ? _parameters | bit : _parameters & ~bit;
}

void Animator::SetTrigger(HashedName name) {
    _parameters |= FindParameter(name);
}

void Animator::SetSpeed(float speed) {
    _speed = std::max(0.0F, speed);
}

bool Animator::HasState(HashedName name) const {
    return _graph && std::ranges::count(_graph->States(), name, &AnimationGraph::State::name) > 0;
}

AnimatorState Animator::CurrentState() const {
    if (!_graph) {
        return {};
    }
    const float length = ClipLength();
    // A state without a clip, or with a clip of no length, counts as played through once.
    return {.name = State().name,
            .normalizedTime = length > 0 ? static_cast<float>(_elapsed / length) : 1,
            .speed = _speed,
            .loops = State().clip && State().clip->Loops()};
}

std::vector<Handle<AnimationClip>> Animator::Clips() const {
    std::vector<Handle<AnimationClip>> clips;
    if (_graph) {
        for (const AnimationGraph::State& state : _graph->States()) {
            if (state.clip) {
                clips.push_back(state.clip);
            }
        }
    }
    return clips;
}

// The original is the same template for a burst of copies, so its tree is at hand, while the copy's is looked
// up at its first frame, long after it was made.
void Animator::FieldsCopied(const Object& original, const CopyMap& copies) {
    _copiedTargets.clear();
    if (!_graph) {
        return;
    }
    SceneObject& source = static_cast<const Animator&>(original).Owner();
    _copiedTargets.reserve(_graph->Channels().size());
    for (const Track* track : _graph->Channels()) {
        const Handle<Object> found = track->Target().Lookup(source);
        // What lies outside the copied tree is looked up from the copy's own place.
        const Handle<Object> copy = copies(found);
        // The handle also stays empty when the original found nothing; either way Bind looks the
        // target up by path.
        _copiedTargets.push_back(copy == found ? Handle<Object>() : copy);
    }
}

void Animator::WhenEnabled() {
    AnimationDriver::WhenEnabled();
    _phase = _stagger ? RunState<Phases>().Next() : 0;
    // Without a fade, Enter reads nothing from the channels, which are not bound before the first
    // Advance.
    Enter(0, 0);
}

void Animator::WhenDisabled() {
    AnimationDriver::WhenDisabled();
    if (_graph) {
        // Bools keep their values until the animator is enabled again; pending triggers are
        // dropped.
        _parameters &= ~_graph->Triggers();
    }
}

void Animator::Advance(float seconds) {
    if (!_graph) {
        return;
    }
    if (_channels.empty()) {
        Bind();
    }
    // Comes before the time moves on, so that a trigger set since the last frame shows its new
    // state in this one.
    TakeDueTransition();

    const Handle<AnimationClip> clip = State().clip;
    // The skip is kept out of _elapsed, which also times fades and transitions. With a phase of
    // 0.25 and a length of 4, a looping clip starts at second 1 while _elapsed is 0.
    const double skipped = clip && clip->Loops() ? _phase * clip->Length() : 0;
    const double from = _elapsed + skipped;
    _elapsed += seconds * _speed;
    const double to = _elapsed + skipped;
    // A settled pose is not written again, while time, transitions and events go on.
    if (!_settled) {
        ApplyPose(clip ? clip->TimeAt(to) : 0);
    }
    if (clip) {
        // Comes last, because an event may change the animator's state or destroy its object; no
        // member is read afterwards.
        clip->RaiseEvents(Owner(), from, to);
    }
}

AnimationGraph::Parameters Animator::FindParameter(HashedName name) const {
    const AnimationGraph::Parameters bit = _graph ? _graph->FindParameter(name) : AnimationGraph::Parameters();
    if (bit.none() && _warningsEnabled) {
        Log::Warning("The animator of '{}' has no bool or trigger \"{}\"", Owner().Path(), name.Text());
    }
    return bit;
}

float Animator::ClipLength() const {
    return State().clip ? State().clip->Length() : 0;
}

void Animator::Bind() {
    const std::vector<const Track*>& tracks = _graph->Channels();
    _channels.reserve(tracks.size());
    _held.resize(tracks.size());
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const Handle<Object> copied = i < _copiedTargets.size() ? _copiedTargets[i] : Handle<Object>();
        _channels.push_back(
            {.property = copied ? BoundProperty::On(*tracks[i], copied) : BoundProperty(*tracks[i], Owner())});
    }
    _copiedTargets = {};
}

bool Animator::IsDue(const AnimationGraph::Transition& transition) const {
    // Without conditions, the end of the clip decides, and a looping clip is left after one pass.
    // With a length of 2, a frame that goes from 1.9 to 2.1 still plays here and raises an event
    // at 2; the next frame leaves.
    if (transition.mustBeOn.none() && transition.mustBeOff.none()) {
        return _elapsed > ClipLength();
    }
    return (_parameters & transition.mustBeOn) == transition.mustBeOn && (_parameters & transition.mustBeOff).none();
}

void Animator::TakeDueTransition() {
    // The authored order decides between several that are due.
    for (const AnimationGraph::Transition& transition : State().transitions) {
        if (IsDue(transition)) {
            // Uses up only the triggers that this transition asked for; bools and other triggers
            // stay set.
            _parameters &= ~(transition.mustBeOn & _graph->Triggers());
            Enter(transition.to, transition.fadeSeconds);
            return;
        }
    }
}

void Animator::Enter(std::size_t state, float fadeSeconds) {
    _state = state;
    _elapsed = 0;
    _fadeSeconds = fadeSeconds;
    _settled = false;
    if (fadeSeconds > 0) {
        for (std::size_t i = 0; i < _channels.size(); ++i) {
            // Read from the object itself, so a fade that interrupts another starts from the blend
            // reached so far.
            _held[i].fadeStart = _channels[i].property.Get();
        }
    }
}

void Animator::ApplyPose(float clipTime) {
    const AnimationGraph::State& state = State();
    const AnimationClip* clip = state.clip.Get();
    // A fade of 0.5 seconds stands at 0.4 after 0.2 seconds. Without a fade the comparison fails,
    // so nothing is divided by 0.
    const float fade = _elapsed < _fadeSeconds ? static_cast<float>(_elapsed / _fadeSeconds) : 1;
    // Describes the pose that is about to be written, so the final one is still applied once. A
    // looping clip never settles.
    _settled = fade == 1 && (!clip || (!clip->Loops() && _elapsed >= clip->Length()));

    for (std::size_t i = 0; i < _channels.size(); ++i) {
        Channel& channel = _channels[i];
        const Track* track = clip ? state.tracks[i] : nullptr;
        // Neither driven nor displaced, so there is nothing to write or to read.
        if (!track && !channel.moved) {
            continue;
        }
        // Must come before the first write, or the animator's own value would pass for the rest
        // value.
        if (!channel.restTaken) {
            _held[i].rest = channel.property.Get();
            channel.restTaken = true;
        }
        const Vec4 to = track ? clip->Evaluate(*track, clipTime) : _held[i].rest;
        if (fade < 1) {
            channel.property.SetBetween(_held[i].fadeStart, to, fade);
        } else {
            channel.property.Set(to);
        }
        // An undriven channel stays marked while it fades. The frame that completes the fade
        // writes the rest value and clears the mark, so later frames skip it.
        channel.moved = track || fade < 1;
    }
}

} // namespace Engine
