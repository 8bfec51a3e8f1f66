/*
 * Describes the four separate texts that together show the round's count.
 */
#include "gameplay/components/CTimerInfo.h"

#include "engine/content/Describe.h"
#include "engine/ui/graphics/Text.h"

namespace Vantoru::Tressel::Components {

ENGINE_DESCRIBE(CTimerInfo, EntityComponent<CTimerInfo>, "Vantoru.Tressel.Components.CTimerInfo") {
    type.Field("minutsText", &CTimerInfo::minutsText);
    // A count of 83 seconds reads 1 in the minutes, 2 here and 3 in the units.
    type.Field("digitsText", &CTimerInfo::digitsText);
    type.Field("seconds", &CTimerInfo::seconds);
    type.Field("countDown", &CTimerInfo::countDown);
}

} // namespace Vantoru::Tressel::Components
