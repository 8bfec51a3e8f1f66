/*
 * Chains pop-in, hold and pop-out through completion callbacks, so that each stage starts once the
 * one before has ended. Each stage is tied to this component, because its callback captures
 * `this`.
 */
#include "gui/support/LabelPopupFx.h"

#include "engine/content/Describe.h"
#include "engine/tween/Tweens.h"
#include "framework/extensions/TimeSpanExtension.h"

namespace Tarnwick::Common::Modules::UI {

ENGINE_DESCRIBE(LabelPopupFx, Behaviour, "Tarnwick.Common.Modules.UI.LabelPopupFx") {
    type.Field("animationTime", &LabelPopupFx::animationTime);
    type.Field("showDuration", &LabelPopupFx::showDuration);
    type.Field("startScale", &LabelPopupFx::startScale);
}

void LabelPopupFx::ShowFx() {
    // Set outright, since an earlier `HideFx` leaves the scale at 0.
    GetTransform().SetLocalScale(Vec3(startScale));
    // The tweens' target is the object, which may outlive the effect.
    Tweens::Scale(&GetTransform(), Vec3(1), animationTime)
        .SetEase(Ease::OutBack)
        .OnComplete([this] {
            Extensions::TimeSpanExtension::GetAwaiter(Extensions::TimeSpanExtension::Seconds(showDuration))
                .Subscribe([this] { HideFx(); })
                .AddTo(*this);
        })
        .AddTo(*this);
}

void LabelPopupFx::HideFx() {
    Tweens::Scale(&GetTransform(), Vec3(0), animationTime)
        .SetEase(Ease::InBack)
        .OnComplete([this] { Owner().SetActive(false); })
        .AddTo(*this);
}

} // namespace Tarnwick::Common::Modules::UI
