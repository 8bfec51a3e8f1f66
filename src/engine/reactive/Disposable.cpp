/*
 * Ends subscriptions at most once and keeps the sets that own them. Disposing a reference or
 * clearing a set leads to `Subscription::End`, which sets the flag before it calls `Release`, so a
 * release that disposes its own subscription again does nothing. The count of live subscriptions
 * is shared by all of them and falls once for each.
 */
#include "engine/reactive/Disposable.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/reactive/Sweep.h"

#include <algorithm>
#include <utility>

namespace Engine {

namespace {

// Not atomic, so subscriptions must not begin or end on two threads at once.
std::size_t liveSubscriptions = 0;

class ActionSubscription final : public Subscription {
public:
    explicit ActionSubscription(std::function<void()> action) : _action(std::move(action)) {}

private:
    // Taking the action out of the member frees its captures once it has run, even while
    // references to the subscription remain.
    void Release() override { Log::Guard(std::exchange(_action, {})); }

    std::function<void()> _action;
};

} // namespace

Subscription::Subscription() {
    ++liveSubscriptions;
}

Subscription::~Subscription() {
    // Only the count is settled here. `Release` belongs to the derived class, which is already
    // gone, so an action that was never disposed does not run.
    if (!_ended) {
        --liveSubscriptions;
    }
}

void Subscription::End() {
    if (!std::exchange(_ended, true)) {
        --liveSubscriptions;
        Release();
    }
}

std::size_t Subscription::LiveCount() {
    return liveSubscriptions;
}

Disposable Disposable::Create(std::function<void()> action) {
    return Disposable(std::make_shared<ActionSubscription>(std::move(action)));
}

void Disposable::Dispose() const {
    if (IsActive()) {
        // Ending may destroy this very reference.
        std::shared_ptr<Subscription>(_subscription)->End();
    }
}

Disposable Disposable::AddTo(CompositeDisposable& owner) const {
    owner.Add(*this);
    return *this;
}

Disposable Disposable::AddTo(Object& owner) const {
    // Without a valid handle to the owner the subscription ends now, and the `Add` that follows
    // ignores it as inactive.
    if (!Handle(owner)) {
        Dispose();
    }
    return AddTo(owner.UntilDestroyed());
}

CompositeDisposable::CompositeDisposable(CompositeDisposable&& other) noexcept
    : _items(std::exchange(other._items, {})), _disposed(other._disposed) {}

CompositeDisposable& CompositeDisposable::operator=(CompositeDisposable&& other) noexcept {
    // The subscriptions held so far end before the other set's are taken over.
    Clear();
    _items = std::exchange(other._items, {});
    _disposed = other._disposed;
    return *this;
}

CompositeDisposable::~CompositeDisposable() {
    Dispose();
}

void CompositeDisposable::Add(Disposable disposable) {
    if (_disposed) {
        disposable.Dispose();
    } else if (disposable.IsActive()) {
        Detail::SweepIfFull(_items, [](const Disposable& item) { return !item.IsActive(); });
        _items.push_back(std::move(disposable));
    }
}

void CompositeDisposable::Clear() {
    // The list is taken out first because ending an item may add to this set or clear it, which
    // would upset a loop over `_items`.
    for (const Disposable& item : std::exchange(_items, {})) {
        item.Dispose();
    }
}

void CompositeDisposable::Dispose() {
    // Set before clearing, so that whatever a release adds meanwhile ends at once.
    _disposed = true;
    Clear();
}

std::size_t CompositeDisposable::Count() const {
    // Ended items can stay in the list until a sweep, so its size may be too high.
    return static_cast<std::size_t>(std::ranges::count_if(_items, &Disposable::IsActive));
}

} // namespace Engine
