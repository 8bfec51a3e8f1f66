#pragma once

#include "engine/core/Time.h"
#include "engine/reactive/Observer.h"

#include <type_traits>

namespace Engine {

namespace Detail {

/// Where a stream's values come from.
template <class T>
class Source {
public:
    virtual ~Source() = default;
    virtual void Connect(const ObserverPtr<T>& observer) = 0;
};

template <class T, class Function>
class FunctionSource final : public Source<T> {
public:
    explicit FunctionSource(Function connect) : _connect(std::move(connect)) {}
    void Connect(const ObserverPtr<T>& observer) override { _connect(observer); }

private:
    Function _connect;
};

/// Calls `function` with the value, or without it when it takes none.
template <class Function, class T>
decltype(auto) CallWith(Function& function, const T& value) {
    if constexpr (std::is_invocable_v<Function&, const T&>) {
        return function(value);
    } else {
        return function();
    }
}

Disposable After(double seconds, TimeMode mode, std::function<void()> action);

} // namespace Detail

/// A stream of values that may complete. Copies are views of the same stream, and may outlive its owner.
/// Subscribers run in the order of subscription; an exception that leaves one reaches whoever emitted the value.
template <class T = Unit>
class Observable {
public:
    /// A stream that never emits.
    Observable() = default;

    /// A stream that runs `connect(const ObserverPtr<T>&)` for every subscriber.
    template <class Function>
    static Observable Create(Function connect) {
        return Observable(std::make_shared<Detail::FunctionSource<T, Function>>(std::move(connect)));
    }

    /// `onNext` takes the value or nothing.
    template <class OnNext>
    [[nodiscard]] Disposable Subscribe(OnNext onNext, std::function<void()> onCompleted = {}) const {
        auto observer = std::make_shared<Observer<T>>(
            [onNext = std::move(onNext)](const T& value) mutable { Detail::CallWith(onNext, value); },
            std::move(onCompleted));
        Connect(observer);
        return Disposable(std::move(observer));
    }

    /// Passes this stream's values to `onNext` and its completion to `downstream`, until `downstream` ends.
    /// Operators are built from it.
    template <class U, class OnNext>
    void Feed(const ObserverPtr<U>& downstream, OnNext onNext) const {
        Feed(downstream, std::move(onNext), [downstream] { downstream->Complete(); });
    }

    template <class U, class OnNext>
    void Feed(const ObserverPtr<U>& downstream, OnNext onNext, std::function<void()> onCompleted) const {
        const auto observer = std::make_shared<Observer<T>>(std::move(onNext), std::move(onCompleted));
        observer->LeadsTo(downstream);
        downstream->Upstream().Add(Disposable(observer));
        Connect(observer);
    }

    template <class Predicate>
    Observable Where(Predicate accepts) const {
        return Operator<T>([accepts](const ObserverPtr<T>& out, const T& value) mutable {
            if (Detail::CallWith(accepts, value)) {
                out->Next(value);
            }
        });
    }

    template <class Function>
    auto Select(Function map) const {
        using Result = std::decay_t<decltype(Detail::CallWith(map, std::declval<const T&>()))>;
        return Operator<Result>(
            [map](const ObserverPtr<Result>& out, const T& value) mutable { out->Next(Detail::CallWith(map, value)); });
    }

    /// The first value, then completion.
    Observable First() const {
        return Operator<T>([](const ObserverPtr<T>& out, const T& value) { out->Finish(value); });
    }

    template <class Predicate>
    Observable First(Predicate accepts) const {
        return Where(std::move(accepts)).First();
    }

    Observable Skip(int count) const {
        return Where([count]() mutable {
            if (count <= 0) {
                return true;
            }
            --count;
            return false;
        });
    }

    /// The first value of every `seconds` of game time; those that follow it within that time are dropped.
    Observable ThrottleFirst(double seconds) const {
        return Where([seconds, opensAt = 0.0]() mutable {
            const bool open = Time::Now() + Time::Tolerance >= opensAt;
            if (open) {
                opensAt = Time::Now() + seconds;
            }
            return open;
        });
    }

    /// Every value, and the completion, `seconds` of game time later.
    Observable Delay(double seconds) const {
        return Create([source = *this, seconds](const ObserverPtr<T>& out) {
            const auto later = [out, seconds](std::function<void()> action) {
                Detail::After(seconds, TimeMode::Game, std::move(action)).AddTo(out->Upstream());
            };
            source.Feed(
                out, [out, later](const T& value) { later([out, value] { out->Next(value); }); },
                [out, later] { later([out] { out->Complete(); }); });
        });
    }

protected:
    explicit Observable(std::shared_ptr<Detail::Source<T>> source) : _source(std::move(source)) {}

    const std::shared_ptr<Detail::Source<T>>& SharedSource() const { return _source; }

private:
    template <class>
    friend class Observable;

    void Connect(const ObserverPtr<T>& observer) const {
        try {
            if (const auto source = _source) {
                source->Connect(observer);
            } else {
                observer->Abandon();
            }
        } catch (...) {
            // The subscriber never gets to hold this subscription, so nobody else could end it.
            observer->End();
            throw;
        }
    }

    /// Every subscriber gets a copy of `step` of its own, with whatever state it captures.
    template <class U, class Step>
    Observable<U> Operator(Step step) const {
        return Observable<U>::Create([source = *this, step](const ObserverPtr<U>& out) {
            source.Feed(out, [out, step = Step(step)](const T& value) mutable { step(out, value); });
        });
    }

    std::shared_ptr<Detail::Source<T>> _source;
};

} // namespace Engine
