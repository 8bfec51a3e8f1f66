/*
 * Turns toast requests into `MessageElement` objects under one layout root and keeps a count of
 * connection attempts for the indicator. The three text calls differ in colour and meet in
 * `ShowText`, which adds the line, trims the oldest and starts the slide. Toasts and indicator
 * share one opacity, so closing the indicator has to bring the layer back.
 */
#include "gui/core/toasts/ScreenMessage.h"

#include "engine/async/Wait.h"
#include "engine/content/Describe.h"
#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"
#include "framework/extensions/scene/SceneObjectExtensions.h"
#include "gui/core/toasts/ConnectionElement.h"
#include "gui/core/toasts/MessageElement.h"

#include <limits>

namespace Vantoru::Gui::Controllers {

using Elements::MessageElement;

ENGINE_DESCRIBE(ScreenMessage, GuiController, "Vantoru.Gui.Controllers.ScreenMessage") {
    type.Field("_maxMessages", &ScreenMessage::_maxMessages);
    type.Field("_messageElemPrefab", &ScreenMessage::_messageElemPrefab);
    type.Field("_layoutRoot", &ScreenMessage::_layoutRoot);
    type.Field("_showInfoDuration", &ScreenMessage::_showInfoDuration);
    type.Field("_slideUpDuration", &ScreenMessage::_slideUpDuration);
    type.Field("_defaultMessagesPosition", &ScreenMessage::_defaultMessagesPosition);
    type.Field("_connectionElement", &ScreenMessage::_connectionElement);
}

void ScreenMessage::ShowAlert(const std::string& text) {
    ShowText(text);
}

void ScreenMessage::ShowWarning(const std::string& text, float delay) {
    if (delay > 0) {
        StartRoutine(
            ShowDelayed(text, delay, [this](const std::string& later, float now) { ShowWarning(later, now); }));
        return;
    }
    ShowText(text, WarningColor);
}

void ScreenMessage::ShowMessage(const std::string& text) {
    ShowText(text, Colors::White);
}

void ScreenMessage::ShowText(const std::string& text, std::optional<Engine::Color> color) {
    Utils::SceneObjectExtensions::InstantiateInParent<MessageElement>(_messageElemPrefab, _layoutRoot)
        ->Init(text, _showInfoDuration, color);
    Transform& list = *_layoutRoot;
    for (int i = 0; i < list.ChildCount() - _maxMessages; ++i) {
        if (const Handle<MessageElement> older = list.Child(i).Owner().GetComponent<MessageElement>()) {
            older->Hide();
        }
    }
    if (QualitySettings::Current().Level() == 0) {
        return;
    }
    _slideMessagesUp.Stop();
    const Handle<RectTransform> line = Handle<Transform>(&_messageElemPrefab->GetTransform()).As<RectTransform>();
    const Vec2 from = _layoutRoot->AnchoredPosition() - Vec2(0, line ? line->Size().y : 0);
    _slideMessagesUp = StartRoutine(SlideMessagesUp(from, _defaultMessagesPosition, _slideUpDuration));
}

void ScreenMessage::ShowConnection(bool connecting, const std::string& text) {
    if (connecting) {
        ++_retainCount;
        AnimateOpen();
        _connectionElement->Show(_retainCount > 0, text);
        return;
    }
    --_retainCount;
    // Runs when the close has ended, so it reads the count as it is then: an attempt counted in
    // meanwhile keeps the indicator on. `text` is captured by copy because the caller's string may
    // be gone.
    OnClose = [this, text] {
        _connectionElement->Show(_retainCount > 0, text);
        // The close leaves the layer faded out, and toasts would stay invisible with it.
        m_CanvasGroup->SetAlpha(1);
    };
    AnimateClose();
}

void ScreenMessage::Dispose() {
    StopAllRoutines();
    GuiController::Dispose();
}

void ScreenMessage::WhenDestroyed() {
    Dispose();
    GuiController::WhenDestroyed();
}

// `text` is taken by value because the routine resumes long after the caller's string may have
// died.
Routine ScreenMessage::ShowDelayed(std::string text, float delay, std::function<void(std::string, float)> showCllback) {
    co_await Wait::Seconds(delay);
    // The -1 makes `ShowWarning` take its immediate branch instead of starting another delay.
    showCllback(text, -1);
}

Routine ScreenMessage::SlideMessagesUp(Vec2 from, Vec2 to, float time) {
    double elapsed = 0;
    float progress = 0;
    // With a time of 0.25 and frames of 0.1 the progress is 0, 0.4, 0.8 and 1.2; the last is
    // capped at 1, so the list lands exactly on `to`.
    while (progress <= 1) {
        // A glide of no length is over at once.
        progress = time > 0 ? static_cast<float>(elapsed / time) : std::numeric_limits<float>::infinity();
        _layoutRoot->SetAnchoredPosition(from + (to - from) * std::min(progress, 1.0F));
        co_await Wait::NextFrame();
        elapsed += Time::Delta(TimeMode::Real);
    }
    _slideMessagesUp = {};
}

} // namespace Vantoru::Gui::Controllers
