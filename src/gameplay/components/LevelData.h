#pragma once

#include "framework/logging/MBWithLog.h"

namespace Vantoru::Pellworth::DataContainers {

/// The root of a level template. A level is one of these with the arena and its entities below it.
class LevelData : public Druskel::Utilities::MBWithLog {
    ENGINE_TYPE(LevelData);

public:
    /// Where bullets, turrets, wrecks, dead units and effects of the level are placed, so that they go with it.
    Handle<Transform> BulletsContainer() const { return _bulletsContainer; }
    /// The arena's ground; its local x scale times 5 is the arena's half-size.
    Handle<Transform> Plane() const { return _plane; }

private:
    Handle<Transform> _bulletsContainer;
    Handle<Transform> _plane;
};

} // namespace Vantoru::Pellworth::DataContainers
