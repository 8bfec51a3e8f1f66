#pragma once

#include "infosystems/infos/BaseInfoCore.h"

namespace Tarnwick::Common::InfoSystems {

template <class T = void>
class BaseInfo;

/// An info without a type, which registers nowhere.
template <>
class BaseInfo<void> : public InfoImplementation::BaseInfoCore<void> {
    ENGINE_TYPE(BaseInfo);
};

/// The base of applications' infos; T is the info class itself: `class Health : public BaseInfo<Health>`. The engine's
/// callbacks stay with the framework.
template <class T>
class BaseInfo : public InfoImplementation::BaseInfoCore<T> {
protected:
    void WhenCreated() final { InfoImplementation::BaseInfoCore<T>::WhenCreated(); }
    void FirstFrame() final { InfoImplementation::BaseInfoCore<T>::FirstFrame(); }
    void WhenEnabled() final { InfoImplementation::BaseInfoCore<T>::WhenEnabled(); }
    void WhenDisabled() final { InfoImplementation::BaseInfoCore<T>::WhenDisabled(); }
    void WhenDestroyed() final { InfoImplementation::BaseInfoCore<T>::WhenDestroyed(); }
};

} // namespace Tarnwick::Common::InfoSystems
