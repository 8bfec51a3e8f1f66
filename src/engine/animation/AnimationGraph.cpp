/*
 * Turns the authored bools, triggers, states and transitions into indices and bit masks, so that
 * choosing a transition compares no names. Bools and triggers share one numbering, bools first.
 * Each state's track list runs parallel to the channel list that all states share. Both lists
 * point into the clips' own track vectors, which must therefore stay unchanged while the graph is
 * in use.
 */
#include "engine/animation/AnimationGraph.h"

#include "engine/content/Describe.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

ENGINE_DESCRIBE(AnimationGraph, Asset, "Engine.AnimationGraph") {
    type.Field("bools", &AnimationGraph::_bools);
    type.Field("triggers", &AnimationGraph::_triggers);
    type.Field("states", &AnimationGraph::_clips);
    type.Field("transitions", &AnimationGraph::_transitions);
}

AnimationGraph::Parameters AnimationGraph::FindParameter(HashedName name) const {
    const auto found = std::ranges::find(_parameters, name);
    // The place in the list is the number of the bit: after two bools, the first trigger has bit
    // 2.
    return found == _parameters.end() ? Parameters()
                                      : Parameters().set(static_cast<std::size_t>(found - _parameters.begin()));
}

void AnimationGraph::FieldsAssigned() {
    // Transitions look up parameters and states by name, so both lists must be complete before the
    // first is added.
    ListParameters();
    ListStates();
    for (const AuthoredTransition& transition : _transitions) {
        AddTransition(transition);
    }
}

void AnimationGraph::ListParameters() {
    _parameters.assign(_bools.begin(), _bools.end());
    _parameters.insert(_parameters.end(), _triggers.begin(), _triggers.end());
    // Checked before FindParameter runs, because setting a bit outside the bitset throws an error
    // that tells the content's author nothing.
    if (_parameters.size() > _triggerBits.size()) {
        throw ContentError(fmt::format("expected at most {} bools and triggers", _triggerBits.size()));
    }
    _triggerBits.reset();
    for (const std::string& trigger : _triggers) {
        _triggerBits |= FindParameter(trigger);
    }
}

void AnimationGraph::ListStates() {
    _states.clear();
    _channels.clear();
    for (const auto& [name, clip] : _clips) {
        State& state = _states.emplace_back(State{.name = name, .clip = clip});
        if (clip) {
            // An asset that is written in place has only the name of its type.
            if (clip->Name() == clip->Type().Name()) {
                clip->SetName(name);
            }
            AssignChannels(state);
        }
    }
    if (_states.empty()) {
        throw ContentError("expected at least one state");
    }
    // Later states may have added channels, so the shorter lists are filled up with null. If one
    // state drives A and B and the next B and C, the channels are A, B, C and the lists A, B, null
    // and null, B, C.
    for (State& state : _states) {
        state.tracks.resize(_channels.size());
    }
}

void AnimationGraph::AssignChannels(State& state) {
    for (const Track& track : state.clip->Tracks()) {
        const auto known = std::ranges::find_if(_channels, [&](auto* other) { return other->DrivesSameAs(track); });
        // For a property not seen before, this is the place that push_back is about to fill.
        const auto channel = static_cast<std::size_t>(known - _channels.begin());
        if (known == _channels.end()) {
            _channels.push_back(&track);
        }
        state.tracks.resize(_channels.size());
        state.tracks[channel] = &track;
    }
}

void AnimationGraph::AddTransition(const AuthoredTransition& authored) {
    const Transition transition{StateIndex(authored.to), Condition(authored.when), Condition(authored.unless),
                                authored.fade};
    // Without a source, the transition applies from any state and is copied into their lists
    // below.
    if (!authored.from.empty()) {
        _states[StateIndex(authored.from)].transitions.push_back(transition);
        return;
    }
    // A trigger restarts its own state; a bool would do so in every frame.
    const bool triggered = (transition.mustBeOn & _triggerBits).any();
    for (std::size_t from = 0; from < _states.size(); ++from) {
        if (triggered || from != transition.to) {
            _states[from].transitions.push_back(transition);
        }
    }
}

std::size_t AnimationGraph::StateIndex(const std::string& name) const {
    const auto found = std::ranges::find(_states, HashedName(name), &State::name);
    if (found == _states.end()) {
        throw ContentError(fmt::format("a transition names the unknown state \"{}\"", name));
    }
    return static_cast<std::size_t>(found - _states.begin());
}

AnimationGraph::Parameters AnimationGraph::Condition(const std::string& name) const {
    const Parameters bit = FindParameter(name);
    // An empty name sets no condition and gives no bits. With neither condition, Animator::IsDue
    // waits for the clip to run out instead.
    if (bit.none() && !name.empty()) {
        throw ContentError(fmt::format("a transition names the unknown bool or trigger \"{}\"", name));
    }
    return bit;
}

} // namespace Engine
