#pragma once

#include "engine/core/Color.h"
#include "gui/core/controllers/GuiController.h"

namespace Vantoru::Gui::Controllers {

namespace Elements {
class ConnectionElement;
}

/// The toast layer: short messages in a vertical list, each for a few seconds, and a connecting indicator while at
/// least one caller reports an attempt. It stays on the stack as a persistent entry; callers reach it through the
/// stack's toast operations.
class ScreenMessage : public GuiController {
    ENGINE_TYPE(ScreenMessage);

public:
    static constexpr Engine::Color WarningColor{1, 235.0F / 255, 4.0F / 255, 1};

    /// In the template's own text colour.
    void ShowAlert(const std::string& text);
    /// Yellow; after `delay` seconds of game time when that is above 0, and lost if the layer stops first.
    void ShowWarning(const std::string& text, float delay);
    /// White.
    void ShowMessage(const std::string& text);
    /// Adds a toast at the end of the list and asks all but the newest `_maxMessages` to leave. The list jumps
    /// down a line and glides back up, except at quality level 0.
    void ShowText(const std::string& text, std::optional<Engine::Color> color = std::nullopt);
    /// Counts an attempt in or out. Counting out fades the whole layer out and in again with the close
    /// animation, and updates the indicator at its end. The count has no floor.
    void ShowConnection(bool connecting, const std::string& text);

    /// Stops the layer's routines, delayed warnings and the slide included.
    void Dispose() override;

    int RetainCount() const { return _retainCount; }

private:
    void WhenDestroyed() override;

    Routine ShowDelayed(std::string text, float delay, std::function<void(std::string, float)> showCllback);
    /// In real time; `time` 0 places the list at `to` at once.
    Routine SlideMessagesUp(Vec2 from, Vec2 to, float time);

    int _maxMessages = 5;
    Handle<SceneObject> _messageElemPrefab;
    Handle<RectTransform> _layoutRoot;
    /// Seconds that a toast stays.
    float _showInfoDuration = 3;
    /// Seconds of the list's glide.
    float _slideUpDuration = 0.25F;
    Vec2 _defaultMessagesPosition{0, 440};
    Handle<Elements::ConnectionElement> _connectionElement;

    int _retainCount = 0;
    RoutineHandle _slideMessagesUp;
};

} // namespace Vantoru::Gui::Controllers
