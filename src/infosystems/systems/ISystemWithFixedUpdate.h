#pragma once

namespace Tarnwick::Common::InfoSystems {

/// Marks an info system that receives the relay's physics-step call, with the live lists.
class ISystemWithFixedUpdate {
public:
    virtual ~ISystemWithFixedUpdate() = default;
};

} // namespace Tarnwick::Common::InfoSystems
