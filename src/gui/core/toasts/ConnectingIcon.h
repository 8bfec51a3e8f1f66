#pragma once

#include "engine/ui/canvas/OpacityGroup.h"
#include "framework/Namespaces.h"

namespace Vantoru::Gui::Controllers::Elements {

/// A radio symbol that fades in, then waves that each fade in, stay, fade out and stay dark for the rest of their
/// period, each offset by its own delay. All times are seconds of game time.
class ConnectingIcon : public Behaviour {
    ENGINE_TYPE(ConnectingIcon);

public:
    /// Showing restarts the clock when it was hidden.
    void Show(bool show);

private:
    void EachFrame() override;

    float WaveAlpha(float sinceRadio, float delay, float current) const;

    Handle<OpacityGroup> _radioIcon;
    std::vector<Handle<OpacityGroup>> _waveIcons;
    float _radioDelay = 0;
    float _radioFadeInTime = 0;
    /// Of a wave's fade-in, and of its fade-out.
    float _waveFadeTime = 0;
    float _waveStayTime = 0;
    float _waveFullPeriod = 0;
    /// One for each wave.
    std::vector<float> _waveDelays;
    /// When it was shown; empty while hidden.
    std::optional<double> _startTime;
};

} // namespace Vantoru::Gui::Controllers::Elements
