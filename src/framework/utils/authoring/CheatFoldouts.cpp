/*
 * Describes the list of open groups as a field and starts it with root when no file supplied one.
 */
#include "framework/utils/authoring/CheatFoldouts.h"

#include "engine/content/Describe.h"

namespace Vantoru {

ENGINE_DESCRIBE(CheatFoldouts, Asset, "Vantoru.CheatFoldouts") {
    type.Field("unfolded", &CheatFoldouts::unfolded);
}

void CheatFoldouts::OnCreate() {
    unfolded = {"root"};
}

} // namespace Vantoru
