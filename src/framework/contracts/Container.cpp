/*
 * Adds contracts to a registry keyed by type. Every overload ends in RegisterLocal, which refuses
 * duplicates, stores and announces the contract, and returns the means to withdraw it.
 */
#include "framework/contracts/Container.h"

#include "engine/core/TypeName.h"

namespace Tarnwick::Common {

Disposable Container::Register(const ContractPtr& contract) {
    const Contract<>* registered = contract.get();
    // Null gets the base type only to reach the overload that rejects it; typeid on a dereferenced
    // null would throw std::bad_typeid instead.
    return Register(contract, registered ? typeid(*registered) : typeid(Contract<>));
}

Disposable Container::Register(const ContractPtr& contract, const std::type_info& type) {
    if (!contract) {
        throw ArgumentNullError("contract");
    }
    return RegisterLocal(contract, type);
}

Disposable Container::RegisterLocal(const ContractPtr& contract, const std::type_info& type) {
    const auto conflicts = [&](const auto& entry) { return entry.first == type || entry.second == contract; };
    if (std::ranges::any_of(_state->contracts, conflicts)) {
        throw InvalidOperationError(
            fmt::format("Current type {} of contract is exists in container", FullNameOf(type)));
    }
    // Stored before it is announced, so that a subscriber who resolves the type meanwhile finds
    // it.
    _state->contracts.emplace(type, contract);
    _state->newContract.Emit(contract);

    // The weak reference lets a registration outlive the container; disposing it then does
    // nothing.
    return Disposable::Create([weakState = std::weak_ptr(_state), key = std::type_index(type)] {
        if (const std::shared_ptr<State> state = weakState.lock()) {
            state->contracts.erase(key);
        }
    });
}

} // namespace Tarnwick::Common
