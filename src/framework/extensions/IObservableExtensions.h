/*
 * Adapts observables to two common uses: thinning out button clicks and running a scenario for
 * each value.
 */
#pragma once

#include "engine/ui/widgets/Button.h"
#include "framework/utils/Scenario.h"

namespace Tarnwick::Common::Extensions::IObservableExtensions {

/// The first click of every half second.
inline Observable<> OnThrottledClickAsObservable(const Button& button) {
    constexpr double ThrottleSeconds = 0.5;
    return button.Clicked().ThrottleFirst(ThrottleSeconds);
}

// `T` is deduced from `source` alone, so a pointer to a derived scenario converts. The
// subscription shares ownership of the scenario.
template <class T>
[[nodiscard]] Disposable SubscribeScenario(const Observable<T>& source,
                                           std::type_identity_t<std::shared_ptr<Scenario<T>>> scenario) {
    return source.Subscribe([scenario](const T& value) { scenario->Run(value); });
}

} // namespace Tarnwick::Common::Extensions::IObservableExtensions
