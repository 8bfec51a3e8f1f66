#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <functional>
#include <typeinfo>

namespace Engine {

namespace Detail {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};

inline constexpr Slot EmptySlot;
inline const Slot* Slots = &EmptySlot;

[[noreturn]] void ThrowDeadHandle(ObjectId id, const std::type_info& type);

inline Object* Find(ObjectId id) {
    const Slot& slot = Slots[id.slot];
    return slot.generation == id.generation ? slot.object : nullptr;
}

} // namespace Detail

/// A weak, checked reference to an `Object`, or to an interface that one implements. It is false once the target is
/// destroyed, and still comparable and hashable then. Going through a false handle throws `DeadHandleError`.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Handle(U& target) {
        if constexpr (std::is_base_of_v<Object, U>) {
            _id = target.Id();
        } else {
            _id = dynamic_cast<const Object&>(target).Id();
        }
    }

    template <std::derived_from<T> U>
    Handle(U* target) : Handle(target ? Handle(*target) : Handle()) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Handle(Handle<U> other) : _id(other.Id()) {}

    /// For callers that know the target to be a T.
    static Handle Unchecked(ObjectId id) {
        Handle handle;
        handle._id = id;
        return handle;
    }

    explicit operator bool() const { return Detail::Find(_id) != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        T* target = Get();
        if (!target) [[unlikely]] {
            Detail::ThrowDeadHandle(_id, typeid(T));
        }
        return *target;
    }

    /// The target or null. The pointer must not outlive the call that got it.
    T* Get() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(Detail::Find(_id));
        } else {
            return dynamic_cast<T*>(Detail::Find(_id));
        }
    }

    /// The same target as a U; empty when it is none or is gone.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(Detail::Find(_id)) ? Handle<U>::Unchecked(_id) : Handle<U>();
    }

    ObjectId Id() const { return _id; }

    friend bool operator==(Handle a, Handle b) { return a._id == b._id; }

    template <class U>
    bool operator==(Handle<U> other) const {
        return _id == other.Id();
    }

private:
    ObjectId _id;
};

template <class T>
Handle(T&) -> Handle<T>;
template <class T>
Handle(T*) -> Handle<T>;

} // namespace Engine

template <class T>
struct std::hash<Engine::Handle<T>> {
    std::size_t operator()(Engine::Handle<T> handle) const noexcept { return handle.Id().slot; }
};
