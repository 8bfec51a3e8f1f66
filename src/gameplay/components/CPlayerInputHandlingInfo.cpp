/*
 * Describes the win effect and links the marker to the crowd beside it at creation.
 */
#include "gameplay/components/CPlayerInputHandlingInfo.h"

#include "engine/content/Describe.h"
#include "gameplay/components/CCrowdInfo.h"

namespace Vantoru::Corvane::Components {

ENGINE_DESCRIBE(CPlayerInputHandlingInfo, EntityComponent<CPlayerInputHandlingInfo>,
                "Vantoru.Corvane.Components.CPlayerInputHandlingInfo") {
    type.Field("winFx", &CPlayerInputHandlingInfo::winFx);
}

void CPlayerInputHandlingInfo::OnComponentCreation() {
    // Looks on this object only, so the marker must share it with a CCrowdInfo.
    crowd = GetComponent<CCrowdInfo>();
}

} // namespace Vantoru::Corvane::Components
