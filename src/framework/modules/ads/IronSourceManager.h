#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"
#include "framework/modules/ads/SCIronSourceBannerPosition.h"

namespace Tarnwick::Common::Modules::Ads {

/// The settings of the advertising service, for the scene to fill in. The keys ship empty.
class IronSourceManager : public Behaviour {
    ENGINE_TYPE(IronSourceManager);

public:
    const std::string& IOSAppKey() const { return _iOSAppKey; }
    const std::string& AndroidAppKey() const { return _androidAppKey; }
    SCIronSourceBannerPosition BannerPosition() const { return _bannerPosition; }
    /// Points of the device's interface.
    int BannerSizeX() const { return _bannerSizeX; }
    int BannerSizeY() const { return _bannerSizeY; }

private:
    std::string _iOSAppKey;
    std::string _androidAppKey;
    SCIronSourceBannerPosition _bannerPosition = SCIronSourceBannerPosition::BOTTOM;
    int _bannerSizeX = 320;
    int _bannerSizeY = 50;
};

} // namespace Tarnwick::Common::Modules::Ads
