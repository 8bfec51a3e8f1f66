/*
 * Describes the abstract info core and reports info classes that declare engine callbacks reserved
 * for the framework. The check runs from `WhenConstructed`, so it repeats for each instance.
 */
#include "infosystems/infos/BaseInfoCore.h"

#include "engine/content/Describe.h"
#include "framework/utils/ProhibitedCallbacks.h"

namespace Tarnwick::Common::InfoSystems::InfoImplementation {

namespace {

// `BaseInfo<T>` makes five of these final; `EachFrame` and `PhysicsStep` stay overridable, so they
// rely on this check.
constexpr CallbackSet Prohibited{Callback::WhenCreated,  Callback::WhenEnabled, Callback::FirstFrame,
                                 Callback::EachFrame,    Callback::PhysicsStep, Callback::WhenDisabled,
                                 Callback::WhenDestroyed};

} // namespace

ENGINE_DESCRIBE(BaseInfoCore<void>, Behaviour, "Tarnwick.Common.InfoSystems.InfoImplementation.BaseInfoCore") {
    type.Abstract();
}

void BaseInfoCore<void>::CheckDeclaredCallbacks(const TypeInfo& type) {
    for (const auto method : ProhibitedCallbacks::DeclaredBy(type, Prohibited)) {
        Log::Error("[BaseInfo]: Prohibited method declared! BaseInfo = {}; methodName = {}", type.FullName(), method);
    }
}

} // namespace Tarnwick::Common::InfoSystems::InfoImplementation
