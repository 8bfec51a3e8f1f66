/*
 * Ties the text names of the five settings to the members that hold them, so that a scene can fill
 * them in. The strings stand apart from the C++ names: renaming a member leaves them as they are.
 */
#include "framework/modules/ads/IronSourceManager.h"

#include "engine/content/Describe.h"

namespace Tarnwick::Common::Modules::Ads {

ENGINE_DESCRIBE(IronSourceManager, Behaviour, "Tarnwick.Common.Modules.Ads.IronSourceManager") {
    type.Field("_iOSAppKey", &IronSourceManager::_iOSAppKey);
    type.Field("_androidAppKey", &IronSourceManager::_androidAppKey);
    type.Field("_bannerPosition", &IronSourceManager::_bannerPosition);
    type.Field("_bannerSizeX", &IronSourceManager::_bannerSizeX);
    type.Field("_bannerSizeY", &IronSourceManager::_bannerSizeY);
}

} // namespace Tarnwick::Common::Modules::Ads
