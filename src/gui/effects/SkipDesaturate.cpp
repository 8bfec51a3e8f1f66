/*
 * Registers a marker component that describes no fields of its own.
 */
#include "gui/effects/SkipDesaturate.h"

#include "engine/content/Describe.h"

namespace Vantoru::Utils::Desaturate {

ENGINE_DESCRIBE(SkipDesaturate, Component, "Vantoru.Utils.Desaturate.SkipDesaturate") {}

} // namespace Vantoru::Utils::Desaturate
