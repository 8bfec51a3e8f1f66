/*
 * Describes three fields of the level root to the engine by name, and works out the arena's half
 * width from its plane.
 */
#include "gameplay/components/LevelData.h"

#include "engine/content/Describe.h"
#include "engine/scene/Transform.h"

namespace Vantoru::Pellworth::DataContainers {

ENGINE_DESCRIBE(LevelData, MBWithLog, "Vantoru.Pellworth.DataContainers.LevelData") {
    type.Field("bonusLimitation", &LevelData::_bonusLimitation);
    type.Field("bulletsContainer", &LevelData::_bulletsContainer);
    type.Field("plane", &LevelData::_plane);
}

float LevelData::HalfSize() const {
    constexpr float PlaneHalfWidth = 5;
    // A plane scaled by 4 gives 5 * 4 = 20.
    return _plane ? PlaneHalfWidth * _plane->LocalScale().x : 0;
}

} // namespace Vantoru::Pellworth::DataContainers
