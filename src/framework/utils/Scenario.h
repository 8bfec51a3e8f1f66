#pragma once

#include "framework/Namespaces.h"

namespace Tarnwick::Common {

/// An action on the values of a stream; see `SubscribeScenario`.
template <class T>
class Scenario {
public:
    virtual ~Scenario() = default;
    virtual void Run(const T& args) = 0;
};

} // namespace Tarnwick::Common
