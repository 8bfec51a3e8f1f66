#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class CompositeDisposable;
class Object;

/// Something that runs until it is ended, once: an observer of a stream, a timer, a coroutine.
class Subscription {
public:
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    virtual ~Subscription();

    bool Ended() const { return _ended; }
    /// The caller keeps the subscription alive during the call.
    void End();

    /// How many have begun and not ended, for finding leaks.
    static std::size_t LiveCount();

protected:
    Subscription();
    virtual void Release() = 0;

private:
    bool _ended = false;
};

/// A shared reference to a subscription. Letting it go ends nothing: dispose it, or add it to its owners.
class Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::shared_ptr<Subscription> subscription) : _subscription(std::move(subscription)) {}

    /// Runs `action` when it is first disposed.
    static Disposable Create(std::function<void()> action);

    /// True when it refers to a subscription, ended or not.
    explicit operator bool() const { return _subscription != nullptr; }
    bool IsActive() const { return _subscription && !_subscription->Ended(); }
    void Dispose() const;

    /// Chains: a subscription with several owners ends with the first of them.
    Disposable AddTo(CompositeDisposable& owner) const;
    /// Ends the subscription when the object is destroyed.
    Disposable AddTo(Object& owner) const;

private:
    std::shared_ptr<Subscription> _subscription;
};

/// Owns subscriptions and ends them, in the order added, when it is cleared, disposed or destroyed. One that ends
/// by itself leaves the set.
class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(CompositeDisposable&& other) noexcept;
    CompositeDisposable& operator=(CompositeDisposable&& other) noexcept;
    ~CompositeDisposable();

    /// After `Dispose`, ends what is added at once.
    void Add(Disposable disposable);
    /// Ends every subscription; the set stays usable.
    void Clear();
    /// Ends every subscription, now and from now on.
    void Dispose();

    std::size_t Count() const;

private:
    std::vector<Disposable> _items;
    bool _disposed = false;
};

} // namespace Engine
