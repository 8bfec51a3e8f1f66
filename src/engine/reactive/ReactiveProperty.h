#pragma once

#include "engine/core/Errors.h"
#include "engine/reactive/Subject.h"

namespace Engine {

namespace Detail {

template <class T>
class PropertySource final : public Broadcast<T> {
public:
    explicit PropertySource(T initial) : value(std::move(initial)) {}

    void Connect(const ObserverPtr<T>& observer) override {
        Broadcast<T>::Connect(observer);
        observer->Next(T(value));
    }

    T value;
};

} // namespace Detail

/// A view of a `ReactiveProperty`: gives a subscriber the current value at once and then every change.
template <class T>
class ReadOnlyReactiveProperty : public Observable<T> {
public:
    /// A view of nothing: it never emits and has no value.
    ReadOnlyReactiveProperty() = default;

    bool HasValue() const { return this->SharedSource() != nullptr; }

    const T& Value() const {
        if (!HasValue()) [[unlikely]] {
            throw InvalidOperationError("The read-only property views nothing");
        }
        return State().value;
    }

protected:
    explicit ReadOnlyReactiveProperty(T initial)
        : Observable<T>(std::make_shared<Detail::PropertySource<T>>(std::move(initial))) {}

    Detail::PropertySource<T>& State() const { return static_cast<Detail::PropertySource<T>&>(*this->SharedSource()); }
};

/// A value that tells its subscribers when it changes. Its subscriptions end with it. Authored as the plain value.
template <class T>
class ReactiveProperty : public ReadOnlyReactiveProperty<T> {
public:
    ReactiveProperty() : ReactiveProperty(T()) {}
    explicit ReactiveProperty(T initial) : ReadOnlyReactiveProperty<T>(std::move(initial)) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;
    ~ReactiveProperty() { this->State().Close(); }

    /// Does nothing when the value is the same.
    void SetValue(T value) {
        if (!(value == this->State().value)) {
            SetValueAndForceNotify(std::move(value));
        }
    }

    void SetValueAndForceNotify(T value) {
        Detail::PropertySource<T>& state = this->State();
        state.value = value;
        if (!state.Empty()) {
            const auto keepAlive = this->SharedSource();
            state.ForEach([&](Observer<T>& observer) { observer.Next(value); });
        }
    }
};

} // namespace Engine
