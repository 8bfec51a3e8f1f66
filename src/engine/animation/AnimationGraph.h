#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/HashedName.h"
#include "engine/core/OrderedMap.h"

#include <bitset>

namespace Engine {

/// The states of an animator and the ways between them; see docs/content.md. Names are resolved when it is loaded,
/// and all the animators that use it share the result.
class AnimationGraph : public Asset {
    ENGINE_TYPE(AnimationGraph);

public:
    /// One bit for each bool and trigger.
    using Parameters = std::bitset<64>;

    struct Transition {
        std::size_t to = 0;
        Parameters mustBeOn;
        Parameters mustBeOff;
        float fadeSeconds = 0;
    };

    struct State {
        HashedName name;
        /// Empty for a state that leaves everything at rest.
        Handle<AnimationClip> clip;
        /// The clip's track for each of the graph's `Channels`, or null.
        std::vector<const Track*> tracks;
        std::vector<Transition> transitions;
    };

    /// At least one; an animator starts in the first.
    const std::vector<State>& States() const { return _states; }
    /// One track for each property that some state drives.
    const std::vector<const Track*>& Channels() const { return _channels; }

    /// No bit is set when there is no such parameter.
    Parameters FindParameter(HashedName name) const;
    Parameters Triggers() const { return _triggerBits; }

private:
    struct AuthoredTransition {
        std::string from;
        std::string to;
        std::string when;
        std::string unless;
        float fade = 0;

        void Fields(auto& field) {
            field("from", from);
            field("to", to);
            field("when", when);
            field("unless", unless);
            field("fade", fade);
        }
    };

    void FieldsAssigned() override;
    void ListParameters();
    void ListStates();
    void AssignChannels(State& state);
    void AddTransition(const AuthoredTransition& authored);
    std::size_t StateIndex(const std::string& name) const;
    Parameters Condition(const std::string& name) const;

    std::vector<std::string> _bools;
    std::vector<std::string> _triggers;
    OrderedMap<std::string, Handle<AnimationClip>> _clips;
    std::vector<AuthoredTransition> _transitions;

    std::vector<HashedName> _parameters;
    Parameters _triggerBits;
    std::vector<State> _states;
    std::vector<const Track*> _channels;
};

} // namespace Engine
