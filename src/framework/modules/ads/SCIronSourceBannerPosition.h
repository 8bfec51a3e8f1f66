/*
 * Gives the banner's edge as 1 or 2; 0 matches neither name.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Tarnwick::Common::Modules::Ads {

enum class SCIronSourceBannerPosition { TOP = 1, BOTTOM = 2 };
ENGINE_ENUM(SCIronSourceBannerPosition, TOP, BOTTOM)

} // namespace Tarnwick::Common::Modules::Ads
