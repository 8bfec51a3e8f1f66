#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

class CompositeDisposable;
class CopyMap;
class TypeInfo;
struct TypeAccess;
template <class T>
class TypeBuilder;

/// Opens the body of every class that derives from `Object`; its `ENGINE_DESCRIBE` stands in the .cpp file.
#define ENGINE_TYPE(Self)                                                                                              \
public:                                                                                                                \
    using DescribedType = Self;                                                                                        \
    static const ::Engine::TypeInfo& StaticType();                                                                     \
    const ::Engine::TypeInfo& Type() const override {                                                                  \
        return StaticType();                                                                                           \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    friend struct ::Engine::TypeAccess;                                                                                \
    static void Describe(::Engine::TypeBuilder<Self>& type)

/// A class with a type description of its own, not just an inherited one.
template <class T>
concept Described = std::is_same_v<typename T::DescribedType, T>;

/// Names an object for ever: a slot is reused, but never with the same generation. All zero names nothing.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool operator==(const ObjectId&) const = default;
};

/// Base of everything a `Handle` can point to: scene objects, components and assets.
class Object {
public:
    using DescribedType = Object;
    static const TypeInfo& StaticType();

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    virtual const TypeInfo& Type() const { return StaticType(); }
    ObjectId Id() const { return _id; }

    /// Subscriptions and tasks that end when this object is destroyed.
    CompositeDisposable& UntilDestroyed();

protected:
    Object();

    /// Runs on a copy once the fields of its whole tree have been copied, before `FieldsAssigned`. `copies` gives the
    /// counterparts of the original's references, so that what the original finds in its tree is found in the copy's.
    virtual void FieldsCopied(const Object& /*original*/, const CopyMap& /*copies*/) {}
    /// Runs once the fields have been read from a file or copied from an original, before any callback.
    virtual void FieldsAssigned() {}
    /// Runs when the object has been read from a file. Mends the authored values or throws `ContentError`.
    virtual void Validate() {}

    /// Kills the handles to this object and ends what was tied to it. The memory stays until `Lifetime::Flush`.
    void Retire();

private:
    friend class CopyMap;
    friend class Lifetime;
    friend class ObjectReader;

    /// Carries out the destruction: runs the callbacks, retires the object and hands it to `Lifetime::Bury`.
    virtual void Demolish() = 0;

    ObjectId _id;
    std::unique_ptr<CompositeDisposable> _untilDestroyed;
    /// Its counterpart while a tree is being copied.
    Object* _copy = nullptr;
};

} // namespace Engine
