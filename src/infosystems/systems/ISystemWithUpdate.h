#pragma once

namespace Tarnwick::Common::InfoSystems {

/// Marks an info system that receives the relay's per-frame call, with the live lists.
class ISystemWithUpdate {
public:
    virtual ~ISystemWithUpdate() = default;
};

} // namespace Tarnwick::Common::InfoSystems
