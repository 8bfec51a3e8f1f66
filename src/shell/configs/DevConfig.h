/*
 * Holds three independent switches that are read through getters and have no setters. Each is off
 * by default, so a config that sets none of them changes nothing.
 */
#pragma once

#include "engine/content/Asset.h"
#include "framework/Namespaces.h"

namespace Vantoru::Pellworth::Configs {

/// Switches for development builds.
class DevConfig : public Asset {
    ENGINE_TYPE(DevConfig);

public:
    bool EnableDevPanel() const { return _enableDevPanel; }
    bool SkipTutorial() const { return _skipTutorial; }
    bool DisableAds() const { return _disableAds; }

private:
    bool _enableDevPanel = false;
    bool _skipTutorial = false;
    bool _disableAds = false;
};

} // namespace Vantoru::Pellworth::Configs
