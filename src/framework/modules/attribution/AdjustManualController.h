/*
 * Gives read-only access to the attribution settings: there are no setters, so a value comes from
 * the described fields or stays at the default below.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"
#include "framework/modules/attribution/PlatformTokenData.h"
#include "framework/modules/attribution/SCAdjustEnvironment.h"
#include "framework/modules/attribution/SCAdjustLogLevel.h"

namespace Tarnwick::Common::Modules::Attribution {

/// The settings of the install-attribution service, for the scene to fill in.
class AdjustManualController : public Behaviour {
    ENGINE_TYPE(AdjustManualController);

public:
    // Refers into this component, so copy the tokens if they must outlive it.
    const PlatformTokenData& IosTokenData() const { return _iosTokenData; }
    const PlatformTokenData& AndroidTokenData() const { return _androidTokenData; }
    /// Keeps the service switched off.
    bool DisableLogic() const { return _disableLogic; }
    SCAdjustEnvironment Environment() const { return _environment; }
    SCAdjustLogLevel LogLevel() const { return _logLevel; }

private:
    PlatformTokenData _iosTokenData;
    PlatformTokenData _androidTokenData;
    bool _disableLogic = false;
    // Production has to be chosen explicitly; a controller left at its defaults says Sandbox.
    SCAdjustEnvironment _environment = SCAdjustEnvironment::Sandbox;
    SCAdjustLogLevel _logLevel = SCAdjustLogLevel::Verbose;
};

} // namespace Tarnwick::Common::Modules::Attribution
