#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Tarnwick::Common::Modules::Notifications {

/// The settings of a local reminder notification, for the scene to fill in.
class MobileNotification : public Behaviour {
    ENGINE_TYPE(MobileNotification);

public:
    /// Hours after the last play.
    int hours = 0;
    /// Repeats every `hours`.
    bool isCyclic = false;
    /// Minutes after the last play in development builds, for trying it out.
    int minutesDev = 0;
    /// The preference that remembers the scheduled notification.
    std::string ANDROID_PREFS_KEY;
    std::string TITLE_TEXT;
    std::string BODY_TEXT;
    std::string IosIdentifier;
    std::string AndroidIdentifier;
    std::string AndroidNotificationChannelName;
    std::string AndroidNotificationChannelDescription;

private:
    CompositeDisposable _lifetimeDisposables;
    bool _canScheduleNotification = false;
};

} // namespace Tarnwick::Common::Modules::Notifications
