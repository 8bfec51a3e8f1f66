#pragma once

#include "engine/scene/Component.h"
#include "framework/Namespaces.h"

namespace Vantoru::Utils::Desaturate {

/// Keeps its object and everything below it out of the GUI desaturation; greying and custom materials still apply.
class SkipDesaturate : public Component {
    ENGINE_TYPE(SkipDesaturate);
};

} // namespace Vantoru::Utils::Desaturate
