#pragma once

#include "engine/scene/Component.h"
#include "framework/utils/events/InternalEvent.h"

namespace Vantoru::Utils {

/// An event bus of integer codes, with global listeners and listeners for one scene object.
class IBroadcaster {
public:
    virtual ~IBroadcaster() = default;

    /// Adds when `isSubscribe` is true, else removes.
    virtual void SetListener(bool isSubscribe, int eventCode, const EventListener& listener) = 0;
    virtual void AddListener(int eventCode, const EventListener& listener) = 0;
    virtual void AddListener(Handle<SceneObject> target, int eventCode, const EventListener& listener) = 0;
    virtual void RemoveListener(int eventCode, const EventListener& listener) = 0;
    virtual void RemoveListener(Handle<SceneObject> target, int eventCode, const EventListener& listener) = 0;
    virtual void Invoke(int eventCode, const EventParams& args) = 0;
    /// With `requireReceiver`, an object or code that nobody listens to is an error line.
    virtual void Invoke(Handle<SceneObject> target, int eventCode, bool requireReceiver, const EventParams& args) = 0;
    virtual void Invoke(Handle<Component> target, int eventCode, bool requireReceiver, const EventParams& args) = 0;
    virtual void ClearAndRemoveAllListeners() = 0;
    /// Lists the global listeners of the code as error lines.
    virtual void PrintListenersFor(int eventCode) = 0;
};

} // namespace Vantoru::Utils
