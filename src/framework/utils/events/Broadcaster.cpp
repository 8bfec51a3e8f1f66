/*
 * Routes integer-coded events to listeners through one global table and one table for each scene
 * object that has listeners. The two kinds are separate: an event sent to an object does not reach
 * the global listeners, nor the other way round. A call with a null target logs an error and
 * changes nothing. A component as target stands for the object that owns it.
 */
#include "framework/utils/events/Broadcaster.h"

#include "engine/core/RunState.h"
#include "framework/logging/VantoruLog.h"

namespace Vantoru::Utils {

Broadcaster& Broadcaster::Instance() {
    return RunState<Broadcaster>();
}

void Broadcaster::SetListener(bool isSubscribe, int eventCode, const EventListener& listener) {
    if (isSubscribe) {
        AddListener(eventCode, listener);
    } else {
        RemoveListener(eventCode, listener);
    }
}

void Broadcaster::AddListener(int eventCode, const EventListener& listener) {
    m_DefaultEventCollection.AddListener(eventCode, listener);
}

void Broadcaster::AddListener(Handle<SceneObject> target, int eventCode, const EventListener& listener) {
    if (!target) {
        VantoruLog::LogError("Trying to add listener, but target game object in null");
        return;
    }
    // The object's first listener creates its table here.
    m_SceneObjectEventCollection[target].AddListener(eventCode, listener);
}

void Broadcaster::RemoveListener(int eventCode, const EventListener& listener) {
    m_DefaultEventCollection.RemoveListener(eventCode, listener);
}

void Broadcaster::RemoveListener(Handle<SceneObject> target, int eventCode, const EventListener& listener) {
    if (!target) {
        VantoruLog::LogError("Trying to remove listener, but target game object in null");
        return;
    }
    if (InternalEventCollection* table = m_SceneObjectEventCollection.Find(target)) {
        table->RemoveListener(eventCode, listener);
        // A table goes with its last listener, so that ListenersOf gives null again for the
        // object.
        if (table->IsEmpty()) {
            m_SceneObjectEventCollection.Remove(target);
        }
    }
}

void Broadcaster::Invoke(int eventCode, const EventParams& args) {
    m_DefaultEventCollection.Invoke(eventCode, args);
}

void Broadcaster::Invoke(Handle<SceneObject> target, int eventCode, bool requireReceiver, const EventParams& args) {
    if (!target) {
        VantoruLog::LogError("Target game object is null");
        return;
    }
    if (const InternalEventCollection* table = m_SceneObjectEventCollection.Find(target)) {
        // Delivery is tried whatever requireReceiver says; the flag only decides whether a miss is
        // logged. Here the object has listeners, but none for this code; the branch below is for
        // an object with no table.
        if (!table->Invoke(eventCode, args) && requireReceiver) {
            VantoruLog::LogErrorFormat("Unable to find any event with code {0} that is registered for game object {1}",
                                       eventCode, target->Name());
        }
    } else if (requireReceiver) {
        VantoruLog::LogErrorFormat("Target game object {0} doesn't registered", target->Name());
    }
}

void Broadcaster::Invoke(Handle<Component> target, int eventCode, bool requireReceiver, const EventParams& args) {
    if (!target) {
        VantoruLog::LogError("Target component is null");
        return;
    }
    // Listeners are kept by object, so the components of one object share them. The explicit
    // handle picks the overload for objects.
    Invoke(Handle<SceneObject>(target->Owner()), eventCode, requireReceiver, args);
}

void Broadcaster::ClearAndRemoveAllListeners() {
    m_DefaultEventCollection.Clear();
    for (auto& [target, table] : m_SceneObjectEventCollection) {
        table.Clear();
    }
    m_SceneObjectEventCollection.Clear();
}

void Broadcaster::PrintListenersFor(int eventCode) {
    m_DefaultEventCollection.PrintListenersFor(eventCode);
}

} // namespace Vantoru::Utils
