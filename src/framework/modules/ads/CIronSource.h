#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "framework/contracts/Contract.h"

namespace Tarnwick::Common::Modules::Ads {

/// What an advertising module would offer. Placements are the names that the ad network knows them by.
struct CIronSource : Contract<CIronSource> {
    struct RewardedRequest {
        std::string placement;
        /// Told whether the reward was earned.
        std::function<void(bool)> callback;
    };

    /// Input.
    ReactiveCommand<std::string> TryShowInterstitial;
    /// Input.
    ReactiveCommand<std::string> TryShowRewarded;
    /// Input.
    ReactiveCommand<RewardedRequest> TryShowRewardedWithCallback;
    /// Input.
    ReactiveCommand<> TryShowBanner;
    /// Input.
    ReactiveCommand<> HideBanner;

    /// Output.
    ReactiveProperty<bool> CanShowInterstitial;
    /// Output.
    ReactiveProperty<bool> CanShowRewarded;
    /// Output.
    ReactiveProperty<bool> CanShowBanner;
    /// Output.
    ReactiveProperty<bool> BannerIsShown;

    /// Output.
    ReactiveCommand<> OnInterstitialAdShown;
    /// Output.
    ReactiveCommand<> OnInterstitialAdClosed;
    /// Output.
    ReactiveCommand<> OnRewardedAdShown;
    /// Output: whether the reward was earned.
    ReactiveCommand<bool> OnRewardedAdClosed;

    /// Output; views nothing until a module sets it.
    ReadOnlyReactiveProperty<bool> AdsIsPlaying;
    /// Input.
    ReactiveProperty<bool> AdsEnabled;
    /// Input.
    ReactiveCommand<> ForceLoadAds;
};

} // namespace Tarnwick::Common::Modules::Ads
