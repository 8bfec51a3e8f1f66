/*
 * Shrinks all shown elements to nothing, then starts their scale tweens one after another with a
 * fixed wait between. A new start first completes the tweens of the last one.
 */
#include "gui/core/controllers/GuiPopupTweener.h"

#include "engine/content/Describe.h"
#include "engine/tween/Tweens.h"
#include "framework/extensions/TimeSpanExtension.h"

namespace Vantoru::Gui {

namespace {

bool IsShown(Handle<Transform> element) {
    return element && element->Owner().ActiveInHierarchy();
}

} // namespace

ENGINE_DESCRIBE(GuiPopupTweener, Behaviour, "Vantoru.Gui.GuiPopupTweener") {
    type.Field("animationTime", &GuiPopupTweener::animationTime);
    type.Field("delayBetweenElements", &GuiPopupTweener::delayBetweenElements);
    type.Field("startScale", &GuiPopupTweener::startScale);
    type.Field("elements", &GuiPopupTweener::elements);
    type.Field("animationCurve", &GuiPopupTweener::animationCurve);
}

Task<> GuiPopupTweener::StartOpenTween() {
    // This must come before the scaling to 0, since completing an old tween sets its element to
    // full size.
    CancelTween();
    for (const Handle<Transform> element : elements) {
        if (IsShown(element)) {
            element->SetLocalScale(Vec3(0));
        }
    }
    for (const Handle<Transform> element : elements) {
        // Tested again, because an element may have been switched off or destroyed during the
        // waits.
        if (!IsShown(element)) {
            continue;
        }
        element->SetLocalScale(Vec3(startScale));
        Tweens::Scale(element, Vec3(1), animationTime).SetEase(animationCurve).OnComplete([element] {
            if (element) {
                element->SetLocalScale(Vec3(1));
            }
        });
        const auto wait = Tarnwick::Common::Extensions::TimeSpanExtension::GetAwaiter(
            Tarnwick::Common::Extensions::TimeSpanExtension::Seconds(delayBetweenElements));
        // With the defaults, three elements start at 0, 0.3 and 0.6 s. The task ends at 0.9 s, the
        // last tween at 1.2 s.
        co_await wait;
    }
}

void GuiPopupTweener::CancelTween() {
    for (const Handle<Transform> element : elements) {
        if (element) {
            Tween::KillAll(element->Owner(), Completion::Run);
        }
    }
}

} // namespace Vantoru::Gui
