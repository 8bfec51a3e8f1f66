/*
 * Describes a bonus point's label, bonus, timing, effect and prepared turret.
 */
#include "gameplay/components/CSpawnPoint.h"

#include "engine/content/Describe.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/text/WorldText.h"
#include "gameplay/components/BonusConfig.h"
#include "gameplay/components/CUnitInfo.h"

namespace Vantoru::Corvane::Components {

ENGINE_DESCRIBE(CSpawnPoint, EntityComponent<CSpawnPoint>, "Vantoru.Corvane.Components.CSpawnPoint") {
    type.Field("text", &CSpawnPoint::text);
    type.Field("bonus", &CSpawnPoint::bonus);
    // Whole seconds only, as the field is an integer.
    type.Field("coolDown", &CSpawnPoint::coolDown);
    // May be left unset, since registering the point then makes an effect.
    type.Field("takeEffect", &CSpawnPoint::takeEffect);
    type.Field("spawnUnit", &CSpawnPoint::spawnUnit);
}

} // namespace Vantoru::Corvane::Components
