#pragma once

#include "engine/core/Log.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Sweep.h"

namespace Engine {

namespace Detail {

/// A list of observers that stays sound when a delivery subscribes, unsubscribes or emits again.
template <class T>
class Broadcast : public Source<T> {
public:
    void Connect(const ObserverPtr<T>& observer) override {
        if (_closed) {
            observer->Abandon();
            return;
        }
        if (_deliveries == 0) {
            SweepIfFull(_observers, HasEnded);
        }
        _observers.push_back(observer);
    }

    /// Calls `deliver` with each observer that is subscribed now and has not ended by its turn.
    template <class Deliver>
    void ForEach(Deliver deliver) {
        Delivery delivery(*this);
        // By index and up to the count at the start: observers who subscribe meanwhile may move the list.
        for (std::size_t i = 0, count = _observers.size(); i < count; ++i) {
            Observer<T>& observer = *_observers[i];
            deliver(observer);
            delivery.sawEnded |= observer.Ended();
        }
    }

    /// Ends every subscription, now and from now on, without completing it.
    void Close() {
        _closed = true;
        ForEach([](Observer<T>& observer) { observer.Abandon(); });
    }

    bool Empty() const { return _observers.empty(); }

private:
    struct Delivery {
        explicit Delivery(Broadcast& source) : broadcast(source) { ++broadcast._deliveries; }
        ~Delivery() {
            if (--broadcast._deliveries == 0 && sawEnded) {
                std::erase_if(broadcast._observers, HasEnded);
            }
        }

        Broadcast& broadcast;
        bool sawEnded = false;
    };

    static bool HasEnded(const ObserverPtr<T>& observer) { return observer->Ended(); }

    std::vector<ObserverPtr<T>> _observers;
    int _deliveries = 0;
    bool _closed = false;
};

} // namespace Detail

/// An event: emits to those who are subscribed at that moment. Its subscriptions end with it.
template <class T = Unit>
class Subject : public Observable<T> {
public:
    Subject() : Observable<T>(std::make_shared<Detail::Broadcast<T>>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    ~Subject() { Observers().Close(); }

    /// The value is copied, so that a subscriber may change what it was taken from.
    void Emit(T value) {
        Deliver([&](Observer<T>& observer) { observer.Next(value); });
    }

    void Emit()
        requires std::is_same_v<T, Unit>
    {
        Emit(Unit{});
    }

    /// For streams that the engine drives: a subscriber's exception is logged and the delivery goes on.
    void EmitGuarded(T value) {
        Deliver([&](Observer<T>& observer) { Log::Guard([&] { observer.Next(value); }); });
    }

private:
    Detail::Broadcast<T>& Observers() const { return static_cast<Detail::Broadcast<T>&>(*this->SharedSource()); }

    template <class Function>
    void Deliver(Function deliver) {
        if (!Observers().Empty()) {
            const auto keepAlive = this->SharedSource();
            Observers().ForEach(deliver);
        }
    }
};

/// A request that anyone may make and its owner subscribes to, or an announcement the other way round.
template <class T = Unit>
class ReactiveCommand : public Subject<T> {
public:
    void Execute(T value) { this->Emit(std::move(value)); }

    void Execute()
        requires std::is_same_v<T, Unit>
    {
        this->Emit();
    }

private:
    using Subject<T>::Emit;
};

} // namespace Engine
