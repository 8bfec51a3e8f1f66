#pragma once

#include "engine/core/RunState.h"
#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

#include <mutex>

namespace Ombrix::Utilities {

/// What a `Singleton` keeps per class.
class SingletonState {
public:
    Handle<Component> Instance(const TypeInfo& type, std::string (*objectName)(const TypeInfo&));

    bool m_ShuttingDown = false;

private:
    std::recursive_mutex m_Lock;
    Handle<Component> m_Instance;
};

std::string ShortTypeName(const TypeInfo& type);

/// A component that is found in the scene, or else created and kept across scenes, on first use.
template <class T, std::string (*ObjectName)(const TypeInfo&) = ShortTypeName>
class Singleton : public Behaviour {
public:
    /// Empty, with a warning, once the application has quit or any T has been destroyed.
    static Handle<T> Instance() {
        return Handle<T>::Unchecked(RunState<State>().Instance(TypeOf<T>(), ObjectName).Id());
    }

    static bool IsShuttingDown() { return RunState<State>().m_ShuttingDown; }

    /// `Instance`, but empty without a warning once it has shut down: for those who only need to tell it that they
    /// come or go.
    static Handle<T> Existing() { return IsShuttingDown() ? Handle<T>() : Instance(); }

protected:
    void WhenApplicationQuits() override { RunState<State>().m_ShuttingDown = true; }
    void WhenDestroyed() override { RunState<State>().m_ShuttingDown = true; }

private:
    struct State : SingletonState {};
};

} // namespace Ombrix::Utilities
