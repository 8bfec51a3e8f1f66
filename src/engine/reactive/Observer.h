#pragma once

#include "engine/reactive/Disposable.h"

#include <utility>

namespace Engine {

/// The value of a stream that only says "now". Its subscribers take no argument.
struct Unit {
    bool operator==(const Unit&) const = default;
};

/// One link in a chain of operators.
class ChainLink : public Subscription {
public:
    void LeadsTo(std::weak_ptr<ChainLink> downstream) { _downstream = std::move(downstream); }

    /// The source is gone: ends this link and those after it, without completing them.
    void Abandon() {
        const std::shared_ptr<ChainLink> downstream = Ended() ? nullptr : _downstream.lock();
        End();
        if (downstream) {
            downstream->Abandon();
        }
    }

private:
    std::weak_ptr<ChainLink> _downstream;
};

/// The receiving end of a stream, and at the same time the subscription to it. Whoever calls it keeps it alive
/// during the call.
template <class T>
class Observer final : public ChainLink {
public:
    Observer(std::function<void(const T&)> onNext, std::function<void()> onCompleted)
        : _onNext(std::move(onNext)), _onCompleted(std::move(onCompleted)) {}

    void Next(const T& value) {
        if (!Ended() && !_finishing) {
            const Delivery delivery(*this);
            _onNext(value);
        }
    }

    void Complete() {
        const std::function<void()> onCompleted = std::exchange(_onCompleted, {});
        End();
        if (onCompleted) {
            onCompleted();
        }
    }

    /// Delivers a last value and completes. No other value gets through meanwhile.
    void Finish(const T& value) {
        if (Ended() || std::exchange(_finishing, true)) {
            return;
        }
        try {
            const Delivery delivery(*this);
            _upstream.Dispose();
            _onNext(value);
        } catch (...) {
            End();
            throw;
        }
        Complete();
    }

    /// What feeds this observer, and ends with it.
    CompositeDisposable& Upstream() { return _upstream; }

private:
    /// A callback that ends its own subscription keeps its captures until it has returned.
    struct Delivery {
        explicit Delivery(Observer& receiver) : observer(receiver) { ++observer._deliveries; }
        ~Delivery() {
            if (--observer._deliveries == 0 && observer.Ended()) {
                observer._onNext = nullptr;
            }
        }

        Observer& observer;
    };

    void Release() override {
        const Delivery delivery(*this);
        _onCompleted = nullptr;
        _upstream.Dispose();
    }

    // What each delivery reads comes first, so that it mostly shares one cache line with the end flag.
    std::function<void(const T&)> _onNext;
    int _deliveries = 0;
    bool _finishing = false;
    std::function<void()> _onCompleted;
    CompositeDisposable _upstream;
};

template <class T>
using ObserverPtr = std::shared_ptr<Observer<T>>;

} // namespace Engine
