/*
 * Runs one toast from its text to its removal. `Init` starts a timer that ends the toast normally,
 * `Hide` can cut it short, and both paths lead to `Kill`, directly or through an animation.
 */
#include "gui/core/toasts/MessageElement.h"

#include "engine/content/Describe.h"
#include "engine/core/Lifetime.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/canvas/OpacityGroup.h"
#include "framework/extensions/scene/BehaviourTimerExtensions.h"

namespace Vantoru::Gui::Controllers::Elements {

namespace {

// Read afresh at each call, so a toast that began animated is killed directly by `Hide` if the
// level has dropped to 0 since.
bool Animated() {
    return QualitySettings::Current().Level() > 0;
}

} // namespace

ENGINE_DESCRIBE(MessageElement, Behaviour, "Vantoru.Gui.Controllers.Elements.MessageElement") {
    type.Field("_messageText", &MessageElement::_messageText);
    type.Field("_animator", &MessageElement::_animator);
    type.Method("Kill", &MessageElement::Kill);
}

void MessageElement::Init(const std::string& text, float time, std::optional<Engine::Color> color) {
    _messageText->SetText(text);
    if (color) {
        _messageText->SetColor(*color);
    }
    using Utils::BehaviourTimerExtensions::StartBehaviourTimer;
    if (Animated()) {
        // Hidden until its show begins: the frame's animations may have run already, and it rests visible.
        if (const Handle<OpacityGroup> group = Owner().GetComponent<OpacityGroup>()) {
            group->SetAlpha(0);
        }
        _animator->SetTrigger("show");
        StartBehaviourTimer(this, time, false, true, [this] { _animator->SetTrigger("hide"); });
    } else {
        StartBehaviourTimer(this, time, false, true, [this] { Kill(); });
    }
}

void MessageElement::Hide() {
    // Sets the flag and reads its old value in one step, so repeated calls from the list's
    // trimming trigger nothing more. The timer's own "hide" does not set it.
    if (std::exchange(_isHiding, true)) {
        return;
    }
    if (Animated()) {
        _animator->SetTrigger("quick_hide");
    } else {
        Kill();
    }
}

void MessageElement::Kill() {
    // Removes the whole scene object, not just this component.
    Destroy(&Owner());
}

} // namespace Vantoru::Gui::Controllers::Elements
