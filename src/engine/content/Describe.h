#pragma once

#include "engine/content/Codec.h"
#include "engine/content/TypeInfo.h"

/// Describes a class that opens with `ENGINE_TYPE`: its base, its full name and, in the body that follows, its
/// authored fields, animated properties, callable methods and attributes. It stands in the class's .cpp file:
///
///     ENGINE_DESCRIBE(Spinner, Behaviour, "Game.Spinner") {
///         type.Field("speed", &Spinner::_speed);
///     }
#define ENGINE_DESCRIBE(Self, Base, fullName)                                                                          \
    const ::Engine::TypeInfo& Self::StaticType() {                                                                     \
        static const ::Engine::TypeInfo info = ::Engine::TypeAccess::Build<Self, Base>(fullName);                      \
        return info;                                                                                                   \
    }                                                                                                                  \
    void Self::Describe([[maybe_unused]] ::Engine::TypeBuilder<Self>& type)

namespace Engine {

class Component;

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

    /// The value's type needs a `Codec`; the target of a handle must be a complete type here.
    template <class Value, class Owner>
    void Field(const char* name, Value Owner::* member) {
        _info._fields.push_back({
            name,
            [member](Object& object, const ContentNode& node) {
                Codec<Value>::Read(node, static_cast<T&>(object).*member);
            },
            [member](const Object& from, Object& to, const CopyMap& copies) {
                CopyValue(static_cast<const T&>(from).*member, static_cast<T&>(to).*member, copies);
            },
        });
    }

    /// A terser way to author other fields: it is read through `set`, in its turn among them, and never copied.
    template <class Value, class Owner>
    void Shorthand(const char* name, void (Owner::*set)(Value)) {
        _info._fields.push_back({
            name,
            [set](Object& object, const ContentNode& node) { (static_cast<T&>(object).*set)(ReadValue<Value>(node)); },
            [](const Object&, Object&, const CopyMap&) {},
        });
    }

    /// Drops a base's field, for a class that derives its value from others.
    void WithoutField(std::string_view name) {
        std::erase_if(_info._fields, [&](const FieldInfo& field) { return field.name == name; });
    }

    template <class Owner>
    void Method(const char* name, void (Owner::*method)()) {
        _info._methods.push_back({name, [method](Object& object) { (static_cast<T&>(object).*method)(); }});
    }

    /// Lets animation clips drive a bool, float, vector or colour.
    template <class Getter, class Setter, class Value = std::decay_t<std::invoke_result_t<Getter, const T&>>>
    void Property(const char* name, Getter get, Setter set, PropertyKind kind = PropertyValue<Value>::Kind) {
        _info._properties.push_back({
            name,
            kind,
            [get](const Object& object) { return PropertyValue<Value>::Pack((static_cast<const T&>(object).*get)()); },
            [set](Object& object, Vec4 value) { (static_cast<T&>(object).*set)(PropertyValue<Value>::Unpack(value)); },
        });
    }

    /// Any copyable value; subclasses inherit it.
    template <class A>
    void Attribute(A attribute) {
        _info._attributes.emplace_back(std::move(attribute));
    }

    /// Keeps a base class out of content files.
    void Abstract() { _info._create = nullptr; }

private:
    TypeInfo& _info;
};

/// A friend of every described class, so that it sees the callbacks whatever their access.
struct TypeAccess {
    template <class T, class Base>
    static TypeInfo Build(const char* fullName) {
        static_assert(std::is_base_of_v<Base, T>);
        TypeInfo info(fullName, &Base::StaticType());
        if constexpr (requires { new T(); }) {
            info._create = []() -> Object* { return new T(); };
        }
        if constexpr (std::is_base_of_v<Component, T>) {
            NoteCallbacks<T>(info);
        }
        TypeBuilder<T> builder(info);
        T::Describe(builder);
        return info;
    }

private:
    /// `&T::EachFrame` is a pointer to a member of the class that declared it last.
    template <class T>
    static void NoteCallbacks(TypeInfo& info) {
#define ENGINE_NOTE_CALLBACK(name)                                                                                     \
    info._declared.Set(Callback::name, requires { requires std::is_same_v<decltype(&T::name), void (T::*)()>; });      \
    info._overridden.Set(                                                                                              \
        Callback::name, !requires { requires std::is_same_v<decltype(&T::name), void (Component::*)()>; })
        ENGINE_NOTE_CALLBACK(WhenCreated);
        ENGINE_NOTE_CALLBACK(WhenEnabled);
        ENGINE_NOTE_CALLBACK(FirstFrame);
        ENGINE_NOTE_CALLBACK(EachFrame);
        ENGINE_NOTE_CALLBACK(PhysicsStep);
        ENGINE_NOTE_CALLBACK(AfterFrame);
        ENGINE_NOTE_CALLBACK(WhenDisabled);
        ENGINE_NOTE_CALLBACK(WhenDestroyed);
#undef ENGINE_NOTE_CALLBACK
    }
};

} // namespace Engine
