#include "gameplay/components/LevelData.h"

#include "engine/content/Describe.h"
#include "engine/scene/Transform.h"

namespace Vantoru::Pellworth::DataContainers {

ENGINE_DESCRIBE(LevelData, MBWithLog, "Vantoru.Pellworth.DataContainers.LevelData") {
    type.Field("bonusLimitation", &LevelData::_bonusLimitation);
    type.Field("bulletsContainer", &LevelData::_bulletsContainer);
    type.Field("plane", &LevelData::_plane);
}

} // namespace Vantoru::Pellworth::DataContainers
