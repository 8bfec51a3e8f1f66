#include "gameplay/RegisterTypes.h"

#include "gameplay/components/LevelData.h"

namespace Vantoru::Corvane {

void RegisterTypes(TypeRegistry& types) {
    types.Add<Pellworth::DataContainers::LevelData>();
}

} // namespace Vantoru::Corvane
