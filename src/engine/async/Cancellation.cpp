/*
 * Shares a source's cancelled flag with its tokens, which offer it as a state, an exception or a
 * stream.
 */
#include "engine/async/Cancellation.h"

#include "engine/reactive/Streams.h"

namespace Engine {

void CancellationToken::ThrowIfCancelled() const {
    if (IsCancelled()) {
        throw OperationCancelled();
    }
}

Observable<> CancellationToken::Cancelled() const {
    if (IsCancelled()) {
        return Observable<>::Create([](const ObserverPtr<Unit>& out) { out->Finish({}); });
    }
    return _cancelled.First(std::identity()).Select([] { return Unit{}; });
}

CancellationToken CancellationSource::Token() const {
    CancellationToken token;
    token._cancelled = _cancelled;
    return token;
}

void CancellationSource::CancelAfter(double seconds, TimeMode mode) {
    // Drops an earlier countdown, so that a second call replaces it instead of leaving two that
    // could cancel.
    _countdown.Clear();
    Streams::Timer(seconds, mode).Subscribe([this] { Cancel(); }).AddTo(_countdown);
}

} // namespace Engine
