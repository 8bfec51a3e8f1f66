#include "gui/support/UIWindowPopupFx.h"

#include "engine/content/Describe.h"
#include "engine/tween/Tweens.h"

namespace Tarnwick::Common::Modules::UI {

ENGINE_DESCRIBE(UIWindowPopupFx, Behaviour, "Tarnwick.Common.Modules.UI.UIWindowPopupFx") {
    type.Field("animationTime", &UIWindowPopupFx::animationTime);
    type.Field("delayBetweenElements", &UIWindowPopupFx::delayBetweenElements);
    type.Field("startScale", &UIWindowPopupFx::startScale);
    type.Field("elements", &UIWindowPopupFx::elements);
}

void UIWindowPopupFx::StartFx() {
    CancelFx();
    _time = animationTime;
    for (const Handle<Transform> element : elements) {
        if (!element || !element->Owner().ActiveInHierarchy()) {
            continue;
        }
        const Vec3 finalScale = element->LocalScale();
        element->SetLocalScale(finalScale * startScale);
        Tweens::Scale(element, finalScale, _time).SetEase(Ease::OutBack).OnComplete([this, element, finalScale] {
            element->SetLocalScale(finalScale);
            _effectEnded.Emit();
        });
        _time += delayBetweenElements;
    }
}

void UIWindowPopupFx::CancelFx() {
    for (const Handle<Transform> element : elements) {
        if (element) {
            Tween::KillAll(element->Owner(), Completion::Run);
        }
    }
}

} // namespace Tarnwick::Common::Modules::UI
