#pragma once

#include "engine/scene/Behaviour.h"

namespace Testing {

/// A behaviour that notes its callbacks as "<object name>.<callback>" and runs what the test hangs on them.
class Probe : public Engine::Behaviour {
    ENGINE_TYPE(Probe);

public:
    /// The notes of all probes of this run since the last call.
    static std::vector<std::string> TakeNotes();
    static void Note(std::string text);

    void On(Engine::Callback callback, std::function<void()> action) { _actions[callback] = std::move(action); }

private:
    void WhenCreated() override { Receive(Engine::Callback::WhenCreated); }
    void WhenEnabled() override { Receive(Engine::Callback::WhenEnabled); }
    void FirstFrame() override { Receive(Engine::Callback::FirstFrame); }
    void EachFrame() override { Receive(Engine::Callback::EachFrame); }
    void PhysicsStep() override { Receive(Engine::Callback::PhysicsStep); }
    void AfterFrame() override { Receive(Engine::Callback::AfterFrame); }
    void WhenDisabled() override { Receive(Engine::Callback::WhenDisabled); }
    void WhenDestroyed() override { Receive(Engine::Callback::WhenDestroyed); }

    void Receive(Engine::Callback callback);

    std::unordered_map<Engine::Callback, std::function<void()>> _actions;
};

} // namespace Testing
