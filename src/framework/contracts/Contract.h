#pragma once

#include "engine/core/Errors.h"
#include "engine/core/RunState.h"
#include "engine/scene/Component.h"
#include "framework/Namespaces.h"

#include <algorithm>

namespace Tarnwick::Common {

/// The object that owns a contract; a component stands for its scene object. Throws when there is none.
struct ContractOwner {
    template <class T>
    ContractOwner(Handle<T> owner) {
        if constexpr (std::is_base_of_v<Component, T>) {
            object = owner ? &owner->Owner() : throw ArgumentNullError("component");
        } else {
            object = owner ? owner : throw ArgumentNullError(std::is_same_v<T, SceneObject> ? "gameObject" : "obj");
        }
    }

    template <class T>
    ContractOwner(T* owner) : ContractOwner(Handle<T>(owner)) {}

    Handle<Object> object;
};

template <class T = void>
class Contract;

/// What a module publishes in place of itself: reactive commands into it and reactive state out of it. Comments mark
/// the members as input, output or internal.
template <>
class Contract<> {
public:
    Contract() = default;
    Contract(const Contract&) = delete;
    Contract& operator=(const Contract&) = delete;
    virtual ~Contract() = default;

    /// Normally the module's scene object.
    Handle<Object> Target() const { return _target; }
    /// Tells apart several contracts of one type on one owner.
    const std::optional<std::string>& Identifier() const { return _identifier; }

    virtual void Dispose() {}

protected:
    virtual void Initialize() {}

private:
    template <class>
    friend class Contract;

    Handle<Object> _target;
    std::optional<std::string> _identifier;
};

/// T is the concrete contract class itself.
template <class T>
class Contract : public Contract<> {
public:
    /// Every contract of this type that has not been disposed, in the order of creation.
    static const std::vector<std::shared_ptr<T>>& Contracts() { return RunState<Registry>().contracts; }

    /// The contract of this owner and identifier, made on first use.
    static std::shared_ptr<T> Get(ContractOwner owner, const std::string& identifier = {}) {
        const std::shared_ptr<T> existing = TryGet(owner, identifier);
        return existing ? existing : Create(owner.object, identifier);
    }

    static std::shared_ptr<T> TryGet(ContractOwner owner, const std::optional<std::string>& identifier = "") {
        const auto found = std::ranges::find_if(Contracts(), [&](const std::shared_ptr<T>& contract) {
            return contract->Target() == owner.object && contract->Identifier() == identifier;
        });
        return found == Contracts().end() ? nullptr : *found;
    }

    /// A new contract, whether or not the target has one already.
    static std::shared_ptr<T> Create(Handle<Object> target, std::optional<std::string> identifier = {}) {
        auto contract = std::make_shared<T>();
        Contract<>& base = *contract;
        base._target = target;
        base._identifier = std::move(identifier);
        base.Initialize();
        RunState<Registry>().contracts.push_back(contract);
        return contract;
    }

    /// A contract of another type on the same owner.
    template <class TSub>
    std::shared_ptr<TSub> GetSub(const std::string& identifier = {}) const {
        return Contract<TSub>::Get(Target(), identifier);
    }

    void Dispose() override {
        // Keeps this contract alive to the end of the call, should the list have held the last reference to it.
        std::shared_ptr<T> self;
        std::erase_if(RunState<Registry>().contracts, [&](const std::shared_ptr<T>& contract) {
            if (contract.get() != this) {
                return false;
            }
            self = contract;
            return true;
        });
        Contract<>::Dispose();
    }

private:
    struct Registry {
        std::vector<std::shared_ptr<T>> contracts;
    };
};

} // namespace Tarnwick::Common
