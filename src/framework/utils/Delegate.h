#pragma once

#include "engine/content/TypeInfo.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "framework/Namespaces.h"

#include <algorithm>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Tarnwick::Common {

/// A method bound to its object, with the method's name. Two delegates are equal when they name the same method on
/// the same object. One bound to an engine object does nothing once that object is destroyed; one bound to a plain
/// object must be removed by its owner before the object goes.
template <class... Args>
class Delegate {
public:
    /// `&Declaring::Method` has the type of the class that declares the method, even when written on a subclass.
    template <class Target, class Declaring>
        requires std::is_base_of_v<Declaring, Target>
    Delegate(Target& target, void (Declaring::*method)(Args...), std::string methodName)
        : _address(static_cast<Declaring*>(std::addressof(target))), _declaringType(NameOf<Declaring>()),
          _methodName(std::move(methodName)), _method(std::make_shared<Method<Declaring>>(method)) {
        if constexpr (std::is_base_of_v<Object, Target>) {
            _object = Handle<Object>(static_cast<Object&>(target));
            _bound = true;
        }
    }

    /// False once the engine object that it is bound to has been destroyed.
    bool IsAlive() const { return !_bound || static_cast<bool>(_object); }

    void operator()(Args... args) const {
        if (IsAlive()) {
            _method->Call(_address, std::forward<Args>(args)...);
        }
    }

    /// The full name of the class that declares the method, dotted.
    const std::string& DeclaringType() const { return _declaringType; }
    const std::string& MethodName() const { return _methodName; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a._address == b._address && a._object == b._object && a._method->SameAs(*b._method);
    }

private:
    /// As its type description names it, when it has one.
    template <class T>
    static std::string NameOf() {
        if constexpr (Described<T>) {
            return TypeOf<T>().FullName();
        } else {
            return FullNameOf(typeid(T));
        }
    }

    struct AnyMethod {
        virtual ~AnyMethod() = default;
        virtual void Call(void* target, Args... args) const = 0;
        virtual bool SameAs(const AnyMethod& other) const = 0;
    };

    template <class Declaring>
    struct Method final : AnyMethod {
        explicit Method(void (Declaring::*method)(Args...)) : method(method) {}

        void Call(void* target, Args... args) const override {
            (static_cast<Declaring*>(target)->*method)(std::forward<Args>(args)...);
        }

        bool SameAs(const AnyMethod& other) const override {
            const auto* same = dynamic_cast<const Method*>(&other);
            return same && same->method == method;
        }

        void (Declaring::*method)(Args...);
    };

    /// Of the declaring class's part of the target.
    void* _address;
    Handle<Object> _object;
    bool _bound = false;
    std::string _declaringType;
    std::string _methodName;
    std::shared_ptr<const AnyMethod> _method;
};

/// Delegates called in the order added; the same one may stand several times. Changing the list during a call does
/// not change the call in progress, which goes on with the list as it was.
template <class... Args>
class MulticastDelegate {
public:
    using Listener = Delegate<Args...>;

    void Add(Listener listener) {
        auto next = std::make_shared<std::vector<Listener>>(*_listeners);
        next->push_back(std::move(listener));
        _listeners = std::move(next);
    }

    /// Adds unless an equal delegate is there already; false then.
    bool AddOnce(const Listener& listener) {
        if (Contains(listener)) {
            return false;
        }
        Add(listener);
        return true;
    }

    /// Removes the most recently added equal delegate; false when there is none.
    bool Remove(const Listener& listener) {
        const std::vector<Listener>& present = *_listeners;
        for (auto at = present.rbegin(); at != present.rend(); ++at) {
            if (*at == listener) {
                auto next = std::make_shared<std::vector<Listener>>(present);
                next->erase(next->begin() + (present.rend() - at - 1));
                _listeners = std::move(next);
                return true;
            }
        }
        return false;
    }

    void Clear() { _listeners = std::make_shared<std::vector<Listener>>(); }

    bool Contains(const Listener& listener) const {
        return std::ranges::find(*_listeners, listener) != _listeners->end();
    }
    std::size_t Count() const { return _listeners->size(); }
    bool Empty() const { return _listeners->empty(); }
    /// Valid until the list next changes.
    const std::vector<Listener>& Listeners() const { return *_listeners; }

    /// An exception that leaves a listener ends the call and reaches the caller.
    void Invoke(Args... args) const {
        const auto listeners = _listeners;
        for (const Listener& listener : *listeners) {
            listener(args...);
        }
    }

private:
    std::shared_ptr<const std::vector<Listener>> _listeners = std::make_shared<std::vector<Listener>>();
};

} // namespace Tarnwick::Common
