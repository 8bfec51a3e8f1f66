#include "gameplay/RegisterTypes.h"

#include "gameplay/components/LevelData.h"
#include "gameplay/mover/CControlledCharacterMovement3D.h"
#include "gameplay/mover/ESControlledCharacterMovement3D.h"

namespace Vantoru::Corvane {

void RegisterTypes(TypeRegistry& types) {
    types.Add<Pellworth::DataContainers::LevelData>();

    // The joystick mover, which no scene of the game places.
    types.Add<Tarnwick::Common::Mechanics::ControlledCharacterMovement3D::CControlledCharacterMovement3D,
              Tarnwick::Common::Mechanics::ControlledCharacterMovement3D::ESControlledCharacterMovement3D>();
}

} // namespace Vantoru::Corvane
