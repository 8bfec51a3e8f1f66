/*
 * Holds the light settings and hands them to shaders as named inputs. RefreshEnvironment folds the
 * ambient mode, colour and intensity into one cached colour, and PublishTo passes on that cached
 * colour instead of working it out again.
 */
#include "engine/render/Lighting.h"

#include "engine/content/Content.h"
#include "engine/content/Describe.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/materials/ShaderInputs.h"

namespace Engine {

ENGINE_DESCRIBE(Lighting, Asset, "Engine.Lighting") {
    type.Field("sunRotation", &Lighting::_sunRotation);
    type.Field("sunColor", &Lighting::_sunColor);
    type.Field("fillColor", &Lighting::_fillColor);
    type.Field("ambientMode", &Lighting::_ambientMode);
    type.Field("ambientColor", &Lighting::_ambientColor);
    type.Field("skyColor", &Lighting::_skyColor);
    type.Field("ambientIntensity", &Lighting::_ambientIntensity);
}

Lighting& Lighting::Current() {
    const Handle<Lighting> ofScene = SceneLighting::Chosen();
    return ofScene ? *ofScene : *Content::Load<Lighting>("configs/engine/Lighting.json");
}

void Lighting::RefreshEnvironment() {
    // In Flat mode, an ambient colour with a red of 0.8 and an intensity of 0.5 give a red of 0.4.
    _environment = (_ambientMode == AmbientMode::Skybox ? _skyColor : _ambientColor) * _ambientIntensity;
}

void Lighting::PublishTo(ShaderInputs& inputs) const {
    // Negated because shaders get the direction to the light, not the one it shines in; the w of 0
    // marks a direction, which translation leaves alone.
    inputs.vectors["_TowardsSun"] = Vec4(_sunRotation * -Axis::Forward, 0);
    inputs.colors["_SunColor"] = _sunColor;
    inputs.colors["_FillColor"] = _fillColor;
    inputs.colors["_AmbientColor"] = _environment;
}

} // namespace Engine
