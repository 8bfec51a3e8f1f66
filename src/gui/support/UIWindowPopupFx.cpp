#include "gui/support/UIWindowPopupFx.h"

#include "engine/content/Describe.h"
#include "engine/reactive/Disposable.h"
#include "engine/tween/Tweens.h"

#include <utility>

namespace Tarnwick::Common::Modules::UI {

ENGINE_DESCRIBE(UIWindowPopupFx, Behaviour, "Tarnwick.Common.Modules.UI.UIWindowPopupFx") {
    type.Field("animationTime", &UIWindowPopupFx::animationTime);
    type.Field("delayBetweenElements", &UIWindowPopupFx::delayBetweenElements);
    type.Field("startScale", &UIWindowPopupFx::startScale);
    type.Field("elements", &UIWindowPopupFx::elements);
}

void UIWindowPopupFx::StartFx() {
    if (!std::exchange(_tidiesWhenDestroyed, true)) {
        // The elements may lie outside the window and outlive it: its end cuts their pop-ins short, as `CancelFx`
        // does. Tied to the destruction itself: a component on an object that was never active gets no
        // `WhenDestroyed`.
        Disposable::Create([this] { CancelFx(); }).AddTo(*this);
    }
    CancelFx();
    _time = animationTime;
    for (const Handle<Transform> element : elements) {
        if (!element || !element->Owner().ActiveInHierarchy()) {
            continue;
        }
        const Vec3 finalScale = element->LocalScale();
        element->SetLocalScale(finalScale * startScale);
        _tweens.push_back(Tweens::Scale(element, finalScale, _time)
                              .SetEase(Ease::OutBack)
                              .OnComplete([this, element, finalScale] {
                                  element->SetLocalScale(finalScale);
                                  _effectEnded.Emit();
                              })
                              .AddTo(*this));
        _time += delayBetweenElements;
    }
}

void UIWindowPopupFx::CancelFx() {
    // Taken out first: a listener of `EffectEnded` may start the effect again.
    for (const Tween& tween : std::exchange(_tweens, {})) {
        tween.Kill(Completion::Run);
    }
}

} // namespace Tarnwick::Common::Modules::UI
