/*
 * Drives the alphas of a radio symbol and its waves from one clock that starts when the icon is
 * shown. `Show` sets the clock and blanks the symbols, then `EachFrame` derives the alphas from
 * the time elapsed, so the frame rate does not change the rhythm.
 */
#include "gui/core/toasts/ConnectingIcon.h"

#include "engine/content/Describe.h"
#include "engine/core/Time.h"

#include <cmath>

namespace Vantoru::Gui::Controllers::Elements {

ENGINE_DESCRIBE(ConnectingIcon, Behaviour, "Vantoru.Gui.Controllers.Elements.ConnectingIcon") {
    type.Field("_radioIcon", &ConnectingIcon::_radioIcon);
    type.Field("_waveIcons", &ConnectingIcon::_waveIcons);
    type.Field("_radioDelay", &ConnectingIcon::_radioDelay);
    type.Field("_radioFadeInTime", &ConnectingIcon::_radioFadeInTime);
    type.Field("_waveFadeTime", &ConnectingIcon::_waveFadeTime);
    type.Field("_waveStayTime", &ConnectingIcon::_waveStayTime);
    type.Field("_waveFullPeriod", &ConnectingIcon::_waveFullPeriod);
    type.Field("_waveDelays", &ConnectingIcon::_waveDelays);
}

void ConnectingIcon::Show(bool show) {
    if (show) {
        if (Owner().ActiveInHierarchy()) {
            return;
        }
        Owner().SetActive(true);
        _startTime = Time::Now();
        _radioIcon->SetAlpha(0);
        for (const Handle<OpacityGroup> wave : _waveIcons) {
            wave->SetAlpha(0);
        }
    } else if (Owner().ActiveInHierarchy()) {
        Owner().SetActive(false);
        _startTime.reset();
    }
}

void ConnectingIcon::EachFrame() {
    if (!_startTime) {
        return;
    }
    const auto t = static_cast<float>(Time::Now() - *_startTime);
    const float radioShown = _radioDelay + _radioFadeInTime;
    // With a fade-in time of 0 no `t` can pass both tests, so the division by 0 is never reached.
    if (t < radioShown) {
        if (t >= _radioDelay) {
            _radioIcon->SetAlpha((t - _radioDelay) / _radioFadeInTime);
        }
        return;
    }
    _radioIcon->SetAlpha(1);
    // The shorter list sets the limit: a wave without a delay stays at the alpha 0 that `Show`
    // gave it.
    for (std::size_t i = 0; i < _waveIcons.size() && i < _waveDelays.size(); ++i) {
        _waveIcons[i]->SetAlpha(WaveAlpha(t - radioShown, _waveDelays[i], _waveIcons[i]->Alpha()));
    }
}

float ConnectingIcon::WaveAlpha(float sinceRadio, float delay, float current) const {
    float a = sinceRadio - delay;
    if (a <= 0) {
        return current;
    }
    // A period of 0 repeats nothing.
    if (_waveFullPeriod > 0) {
        a -= _waveFullPeriod * std::trunc(a / _waveFullPeriod);
    }
    const float fade = _waveFadeTime;
    const float stay = _waveStayTime;
    if (a < fade) {
        return a / fade;
    }
    if (a < fade + stay) {
        return 1;
    }
    if (a < 2 * fade + stay) {
        return (2 * fade + stay - a) / fade;
    }
    return 0;
}

} // namespace Vantoru::Gui::Controllers::Elements
