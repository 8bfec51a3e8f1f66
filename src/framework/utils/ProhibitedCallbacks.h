#pragma once

#include "engine/content/TypeInfo.h"
#include "framework/Namespaces.h"

/// The framework's bases keep the engine's callbacks to themselves and offer hooks instead.
namespace Tarnwick::Common::ProhibitedCallbacks {

inline constexpr CallbackSet Lifecycle{Callback::WhenCreated, Callback::WhenEnabled, Callback::FirstFrame,
                                       Callback::WhenDisabled, Callback::WhenDestroyed};

inline constexpr CallbackSet All{Callback::WhenCreated,  Callback::WhenEnabled,  Callback::FirstFrame,
                                 Callback::EachFrame,    Callback::PhysicsStep,  Callback::AfterFrame,
                                 Callback::WhenDisabled, Callback::WhenDestroyed};

/// The names of the `prohibited` callbacks that `type` itself declares.
std::vector<std::string_view> DeclaredBy(const TypeInfo& type, CallbackSet prohibited);

} // namespace Tarnwick::Common::ProhibitedCallbacks
