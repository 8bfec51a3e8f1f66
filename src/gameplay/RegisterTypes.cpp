/*
 * Hands the gameplay's asset, components, systems and views to the type registry that the caller
 * passes in, so one call makes them all known. The calls fall into groups: level data, the
 * entities of a round, the bullet pool, the systems that run a round, then pictures, views and the
 * mover. Only the position of a system inside its group carries meaning, and the full headers are
 * included because the registry's template takes the types themselves.
 */
#include "gameplay/RegisterTypes.h"

#include "gameplay/components/BonusConfig.h"
#include "gameplay/components/CBotCrowdInfo.h"
#include "gameplay/components/CBulletInfo.h"
#include "gameplay/components/CColorSchemePictureColor.h"
#include "gameplay/components/CColorSchemePictureSprite.h"
#include "gameplay/components/CCrowdInfo.h"
#include "gameplay/components/CDestroyedTower.h"
#include "gameplay/components/CEnvironment.h"
#include "gameplay/components/CPlayerInputHandlingInfo.h"
#include "gameplay/components/CSpawnPoint.h"
#include "gameplay/components/CTimerInfo.h"
#include "gameplay/components/CTrapInfo.h"
#include "gameplay/components/CUnitInfo.h"
#include "gameplay/components/LevelData.h"
#include "gameplay/mover/CControlledCharacterMovement3D.h"
#include "gameplay/mover/ESControlledCharacterMovement3D.h"
#include "gameplay/systems/CSBonusesPoints.h"
#include "gameplay/systems/CSBotsController.h"
#include "gameplay/systems/CSBulletsController.h"
#include "gameplay/systems/CSColorSchemePictureColor.h"
#include "gameplay/systems/CSColorSchemePictureSprite.h"
#include "gameplay/systems/CSCrowd.h"
#include "gameplay/systems/CSEnvironment.h"
#include "gameplay/systems/CSInputHandling.h"
#include "gameplay/systems/CSTimer.h"
#include "gameplay/systems/CSTrapsController.h"
#include "gameplay/systems/CSUnitsInteraction.h"
#include "gameplay/systems/MBulletsPool.h"
#include "gameplay/views/CrowdInfoView.h"
#include "gameplay/views/PlaceView.h"
#include "gameplay/views/PointerArrow.h"

namespace Vantoru::Corvane {

// A new component or system has to be listed here as well as described in its own file. Moving a
// system within its call changes which one acts first in a frame: as listed, bots are handled
// before bullets and bullets before crowds.
void RegisterTypes(TypeRegistry& types) {
    types.Add<Pellworth::DataContainers::LevelData>();

    // The entities of a round.
    types.Add<Components::CCrowdInfo, Components::CUnitInfo, Components::CBotCrowdInfo, Components::CBulletInfo,
              Components::CTrapInfo, Components::BonusConfig, Components::CSpawnPoint,
              Tressel::Components::CDestroyedTower, Components::CPlayerInputHandlingInfo,
              Tressel::Components::CTimerInfo, Tressel::Components::CEnvironment>();
    // Kept apart from the ordered systems below. Bullets hold a handle to the pool and report to
    // it when their objects go inactive, as CBulletInfo::OnComponentDisable shows.
    types.Add<Pellworth::MBulletsPool>();

    // The systems, in the order in which they are added to the systems container at load.
    types.Add<Tressel::Systems::CSEnvironment, Tressel::Systems::CSTimer, Systems::CSBonusesPoints,
              Systems::CSBotsController, Systems::CSBulletsController, Systems::CSCrowd, Systems::CSInputHandling,
              Systems::CSTrapsController, Systems::CSUnitsInteraction>();

    // Pictures that follow the colour scheme, and their systems, which scenes place by hand.
    types.Add<Pellworth::Components::CColorSchemePictureColor, Pellworth::Components::CColorSchemePictureSprite,
              Pellworth::Systems::CSColorSchemePictureColor, Pellworth::Systems::CSColorSchemePictureSprite>();

    // The game screen's views of the crowds.
    types.Add<Pellworth::CrowdInfoView, Pellworth::PlaceView, Pellworth::PointerArrow>();

    // The joystick mover, which no scene of the game places.
    types.Add<Tarnwick::Common::Mechanics::ControlledCharacterMovement3D::CControlledCharacterMovement3D,
              Tarnwick::Common::Mechanics::ControlledCharacterMovement3D::ESControlledCharacterMovement3D>();
}

} // namespace Vantoru::Corvane
