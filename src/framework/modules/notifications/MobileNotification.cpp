/*
 * Makes the reminder's settings known to the engine by name, so that a scene can fill them in.
 */
#include "framework/modules/notifications/MobileNotification.h"

#include "engine/content/Describe.h"

namespace Tarnwick::Common::Modules::Notifications {

ENGINE_DESCRIBE(MobileNotification, Behaviour, "Tarnwick.Common.Modules.Notifications.MobileNotification") {
    // Each name is a string of its own: renaming a member does not change the name it is filled in
    // by.
    type.Field("hours", &MobileNotification::hours);
    type.Field("isCyclic", &MobileNotification::isCyclic);
    type.Field("minutesDev", &MobileNotification::minutesDev);
    type.Field("ANDROID_PREFS_KEY", &MobileNotification::ANDROID_PREFS_KEY);
    type.Field("TITLE_TEXT", &MobileNotification::TITLE_TEXT);
    type.Field("BODY_TEXT", &MobileNotification::BODY_TEXT);
    type.Field("IosIdentifier", &MobileNotification::IosIdentifier);
    type.Field("AndroidIdentifier", &MobileNotification::AndroidIdentifier);
    type.Field("AndroidNotificationChannelName", &MobileNotification::AndroidNotificationChannelName);
    type.Field("AndroidNotificationChannelDescription", &MobileNotification::AndroidNotificationChannelDescription);
    // Private to other classes, yet filled in like the rest; `_lifetimeDisposables` is runtime
    // state and has no entry.
    type.Field("_canScheduleNotification", &MobileNotification::_canScheduleNotification);
}

} // namespace Tarnwick::Common::Modules::Notifications
