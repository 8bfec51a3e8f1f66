#pragma once

#include "engine/reactive/Subject.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "framework/Namespaces.h"

namespace Tarnwick::Common::Modules::UI {

/// Pops a window's elements in together, each taking `delayBetweenElements` longer than the one before, so that
/// they settle one after another.
class UIWindowPopupFx : public Behaviour {
    ENGINE_TYPE(UIWindowPopupFx);

public:
    /// Ends a pop-in that is still running first, so an element always starts from its final scale.
    void StartFx();
    /// Brings every element still popping to its final scale at once.
    void CancelFx();

    /// Once per element, whenever its pop-in ends or is cut short.
    Observable<> EffectEnded() const { return _effectEnded; }

private:
    /// Of the first active element's pop-in.
    float animationTime = 0.5F;
    float delayBetweenElements = 0.2F;
    float startScale = 0.3F;
    std::vector<Handle<Transform>> elements;
    Subject<> _effectEnded;
    /// The pop-ins started here; other components' tweens on the same elements are theirs to end.
    std::vector<Tween> _tweens;
    /// Whether its tidying on destruction is tied on yet; it is, at first use.
    bool _tidiesWhenDestroyed = false;
    /// The length of the next element's pop-in.
    float _time = 0;
};

} // namespace Tarnwick::Common::Modules::UI
