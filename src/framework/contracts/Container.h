#pragma once

#include "engine/async/StreamAwaiter.h"
#include "engine/reactive/Subject.h"
#include "framework/contracts/Contract.h"

#include <typeindex>
#include <unordered_map>

namespace Tarnwick::Common {

/// A registry of contracts by type.
class Container {
public:
    using ContractPtr = std::shared_ptr<Contract<>>;

    /// Under its run-time type. Those who wait for it resume before it returns; disposing the result withdraws it.
    /// Throws `InvalidOperationError` when the type is taken or the contract is registered already.
    Disposable Register(const ContractPtr& contract);
    Disposable Register(const ContractPtr& contract, const std::type_info& type);
    Disposable RegisterLocal(const ContractPtr& contract, const std::type_info& type);

    void Unregister(const std::type_info& type) { _state->contracts.erase(type); }
    /// Removes every entry; the container stays usable.
    void Dispose() { _state->contracts.clear(); }

    /// The entry under exactly T, or null. Throws `std::bad_cast` for one that is no T.
    template <class T>
    std::shared_ptr<T> Resolve() const {
        return _state->Find<T>();
    }

    /// The entry under exactly T if there is one, and then every T that is registered later.
    template <class T>
    Observable<std::shared_ptr<T>> ResolveStream() const {
        using Result = std::shared_ptr<T>;
        return Observable<Result>::Create([weakState = std::weak_ptr(_state)](const ObserverPtr<Result>& out) {
            const std::shared_ptr<State> state(weakState);
            if (const Result present = state->Find<T>()) {
                out->Next(present);
            }
            state->newContract.Feed(out, [out](const ContractPtr& contract) {
                if (const Result match = std::dynamic_pointer_cast<T>(contract)) {
                    out->Next(match);
                }
            });
        });
    }

    /// The first of `ResolveStream`, without a time limit: `co_await Modules::All().ResolveAsync<CInput>()`.
    template <class T>
    Observable<std::shared_ptr<T>> ResolveAsync() const {
        return ResolveStream<T>().First();
    }

private:
    /// Shared with the streams and registrations, which may outlive the container.
    struct State {
        template <class T>
        std::shared_ptr<T> Find() const {
            const auto found = contracts.find(typeid(T));
            return found == contracts.end() ? nullptr
                                            : std::shared_ptr<T>(found->second, &dynamic_cast<T&>(*found->second));
        }

        std::unordered_map<std::type_index, ContractPtr> contracts;
        Subject<ContractPtr> newContract;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Tarnwick::Common
