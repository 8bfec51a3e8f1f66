#pragma once

#include "framework/ecs/EntityComponent.h"

namespace Engine {
class Text;
}

namespace Vantoru::Tressel::Components {

/// A display of the round's count: minutes, tens of seconds, seconds, and a countdown for the last seconds.
class CTimerInfo : public Ombrix::Core::EntityComponent<CTimerInfo> {
    ENGINE_TYPE(CTimerInfo);

public:
    Handle<Text> minutsText;
    /// Tens of seconds.
    Handle<Text> digitsText;
    /// Units of seconds.
    Handle<Text> seconds;
    /// The large number of the last seconds.
    Handle<Text> countDown;
};

} // namespace Vantoru::Tressel::Components
