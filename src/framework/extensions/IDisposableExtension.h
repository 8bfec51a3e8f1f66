#pragma once

#include "framework/contracts/Contract.h"

namespace Tarnwick::Common::Extensions::IDisposableExtension {

/// Ends the subscription with the contract's scene object; at once when it has none.
inline Disposable AddTo(Disposable disposable, const std::shared_ptr<Contract<>>& contract) {
    if (const Handle<SceneObject> object = contract ? contract->Target().As<SceneObject>() : nullptr) {
        return disposable.AddTo(*object);
    }
    disposable.Dispose();
    return disposable;
}

} // namespace Tarnwick::Common::Extensions::IDisposableExtension
