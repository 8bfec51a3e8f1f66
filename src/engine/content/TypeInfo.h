#pragma once

#include "engine/content/PropertyInfo.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"

#include <algorithm>
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ContentNode;

/// The eight callbacks of a component.
enum class Callback {
    WhenCreated,
    WhenEnabled,
    FirstFrame,
    EachFrame,
    PhysicsStep,
    AfterFrame,
    WhenDisabled,
    WhenDestroyed
};
ENGINE_ENUM(Callback, WhenCreated, WhenEnabled, FirstFrame, EachFrame, PhysicsStep, AfterFrame, WhenDisabled,
            WhenDestroyed)

class CallbackSet {
public:
    constexpr CallbackSet() = default;
    constexpr CallbackSet(std::initializer_list<Callback> callbacks) {
        for (const Callback callback : callbacks) {
            Set(callback, true);
        }
    }

    constexpr bool Has(Callback callback) const { return (_bits & Bit(callback)) != 0; }
    constexpr void Set(Callback callback, bool has) { _bits = has ? _bits | Bit(callback) : _bits & ~Bit(callback); }

private:
    static constexpr unsigned Bit(Callback callback) { return 1U << static_cast<unsigned>(callback); }

    unsigned _bits = 0;
};

/// An authored field: read from content files and carried over to copies.
struct FieldInfo {
    std::string name;
    std::function<void(Object&, const ContentNode&)> read;
    std::function<void(const Object& from, Object& to, const CopyMap&)> copy;
};

/// A method that content can call by name.
struct MethodInfo {
    std::string name;
    std::function<void(Object&)> call;
};

/// What `ENGINE_DESCRIBE` says about a class. There is one per class, so its address identifies the type.
class TypeInfo {
public:
    TypeInfo(std::string fullName, const TypeInfo* base);

    /// With its dotted namespace: "Engine.Transform".
    const std::string& FullName() const { return _fullName; }
    /// The part after the last dot.
    std::string_view Name() const;

    /// True for the type itself and for its bases.
    bool IsA(const TypeInfo& other) const {
        const std::size_t depth = other._bases.size();
        return this == &other || (depth < _bases.size() && _bases[depth] == &other);
    }

    bool IsAbstract() const { return _create == nullptr; }
    std::unique_ptr<Object> Create() const;

    /// The bases' fields first.
    const std::vector<FieldInfo>& Fields() const { return _fields; }
    const MethodInfo* FindMethod(std::string_view name) const;
    const PropertyInfo* FindProperty(std::string_view name) const;

    /// The callbacks that the class itself declares.
    CallbackSet DeclaredCallbacks() const { return _declared; }
    /// The callbacks that the class or one of its bases overrides.
    CallbackSet OverriddenCallbacks() const { return _overridden; }

    /// The attributes of type A: the class's own, then its bases'.
    template <class A>
    std::vector<A> Attributes() const {
        std::vector<A> found;
        for (const TypeInfo* type = this; type; type = type->Base()) {
            for (const std::any& attribute : type->_attributes) {
                if (const A* match = std::any_cast<A>(&attribute)) {
                    found.push_back(*match);
                }
            }
        }
        return found;
    }

    template <class A>
    bool HasAttribute() const {
        for (const TypeInfo* type = this; type; type = type->Base()) {
            if (std::ranges::any_of(type->_attributes,
                                    [](const std::any& each) { return std::any_cast<A>(&each) != nullptr; })) {
                return true;
            }
        }
        return false;
    }

private:
    template <class>
    friend class TypeBuilder;
    friend struct TypeAccess;

    const TypeInfo* Base() const { return _bases.empty() ? nullptr : _bases.back(); }

    std::string _fullName;
    /// From `Object` down.
    std::vector<const TypeInfo*> _bases;
    Object* (*_create)() = nullptr;
    std::vector<FieldInfo> _fields;
    std::vector<MethodInfo> _methods;
    std::vector<PropertyInfo> _properties;
    std::vector<std::any> _attributes;
    CallbackSet _declared;
    CallbackSet _overridden;
};

template <Described T>
const TypeInfo& TypeOf() {
    return T::StaticType();
}

/// The object as a T, or null. T may be any class, an interface too; a described one is found faster.
template <class T>
T* Cast(Object& object) {
    if constexpr (Described<T>) {
        return object.Type().IsA(T::StaticType()) ? static_cast<T*>(&object) : nullptr;
    } else {
        return dynamic_cast<T*>(&object);
    }
}

} // namespace Engine
