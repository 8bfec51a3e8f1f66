#pragma once

#include "framework/utils/events/IBroadcaster.h"
#include "framework/utils/events/InternalEventCollection.h"

namespace Vantoru::Utils {

/// The application-wide event bus, made on first use. Its messages go to the studio logger's facade.
class Broadcaster final : public IBroadcaster {
public:
    static Broadcaster& Instance();

    void SetListener(bool isSubscribe, int eventCode, const EventListener& listener) override;
    void AddListener(int eventCode, const EventListener& listener) override;
    void AddListener(Handle<SceneObject> target, int eventCode, const EventListener& listener) override;
    void RemoveListener(int eventCode, const EventListener& listener) override;
    void RemoveListener(Handle<SceneObject> target, int eventCode, const EventListener& listener) override;
    void Invoke(int eventCode, const EventParams& args) override;
    void Invoke(Handle<SceneObject> target, int eventCode, bool requireReceiver, const EventParams& args) override;
    void Invoke(Handle<Component> target, int eventCode, bool requireReceiver, const EventParams& args) override;
    void ClearAndRemoveAllListeners() override;
    void PrintListenersFor(int eventCode) override;

    const InternalEventCollection& GlobalListeners() const { return m_DefaultEventCollection; }
    /// The object's table, or null while nobody listens to it.
    const InternalEventCollection* ListenersOf(Handle<SceneObject> target) const {
        return m_SceneObjectEventCollection.Find(target);
    }

private:
    InternalEventCollection m_DefaultEventCollection;
    /// By the object's identity, which outlives the object.
    OrderedMap<Handle<SceneObject>, InternalEventCollection> m_SceneObjectEventCollection;
};

} // namespace Vantoru::Utils
