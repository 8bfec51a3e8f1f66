#pragma once

namespace Tarnwick::Common::InfoSystems {

/// Marks an info system that receives the relay's after-update call, without lists.
class ISystemWithLateUpdate {
public:
    virtual ~ISystemWithLateUpdate() = default;
};

} // namespace Tarnwick::Common::InfoSystems
