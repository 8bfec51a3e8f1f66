/*
 * Free functions that forward the owner and identifier unchanged to the static lookups of
 * `Contract<T>`, adding no caching or checks of their own.
 */
#pragma once

#include "framework/contracts/Contract.h"

namespace Tarnwick::Common::Extensions::ContractExtension {

template <class T>
std::shared_ptr<T> Get(ContractOwner owner, const std::string& identifier = {}) {
    return Contract<T>::Get(owner, identifier);
}

template <class T>
std::shared_ptr<T> TryGet(ContractOwner owner, const std::string& identifier = {}) {
    return Contract<T>::TryGet(owner, identifier);
}

} // namespace Tarnwick::Common::Extensions::ContractExtension
