#pragma once

#include "engine/async/Task.h"
#include "engine/reactive/ReactiveProperty.h"

namespace Engine {

class OperationCancelled : public std::runtime_error {
public:
    OperationCancelled() : std::runtime_error("The operation was cancelled") {}
};

/// Tells whether its source has been cancelled, also after the source is gone.
class CancellationToken {
public:
    /// A token that is never cancelled.
    CancellationToken() = default;

    bool IsCancelled() const { return _cancelled.HasValue() && _cancelled.Value(); }
    void ThrowIfCancelled() const;
    /// Emits once: on cancellation, or at once when that has happened.
    Observable<> Cancelled() const;

private:
    friend class CancellationSource;

    ReadOnlyReactiveProperty<bool> _cancelled;
};

class CancellationSource {
public:
    CancellationToken Token() const;
    void Cancel() { _cancelled.SetValue(true); }
    /// The countdown ends with the source.
    void CancelAfter(double seconds, TimeMode mode);

private:
    ReactiveProperty<bool> _cancelled;
    CompositeDisposable _countdown;
};

/// The next value of `stream`; throws `OperationCancelled` when the token is cancelled first.
template <class T>
Task<T> NextValue(Observable<T> stream, CancellationToken token) {
    token.ThrowIfCancelled();
    using Outcome = std::optional<T>;
    const auto race = Observable<Outcome>::Create([&](const ObserverPtr<Outcome>& out) {
        stream.Feed(out, [out](const T& value) { out->Finish(value); });
        token.Cancelled().Subscribe([out] { out->Finish(std::nullopt); }).AddTo(out->Upstream());
    });
    Outcome outcome = co_await race;
    if (!outcome) {
        throw OperationCancelled();
    }
    co_return std::move(*outcome);
}

} // namespace Engine
