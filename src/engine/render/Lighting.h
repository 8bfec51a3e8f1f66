#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace Engine {

struct ShaderInputs;

/// Whether the ambient light has the colour of the sky or one of its own.
enum class AmbientMode { Skybox, Flat };
ENGINE_ENUM(AmbientMode, Skybox, Flat)

/// The light on lit materials: a sun, a fill light that keeps the far side bright, and ambient light on top of both.
class Lighting : public Asset {
    ENGINE_TYPE(Lighting);

public:
    /// That of the scene's `SceneLighting`, or else "configs/engine/Lighting.json".
    static Lighting& Current();

    AmbientMode GetAmbientMode() const { return _ambientMode; }
    void SetAmbientMode(AmbientMode mode) { _ambientMode = mode; }
    float AmbientIntensity() const { return _ambientIntensity; }
    void SetAmbientIntensity(float intensity) { _ambientIntensity = intensity; }
    /// Changes to the ambient settings show only after this.
    void RefreshEnvironment();

    void PublishTo(ShaderInputs& inputs) const;

private:
    void FieldsAssigned() override { RefreshEnvironment(); }

    /// The sun shines along its forward axis.
    Quat _sunRotation;
    Color _sunColor = Colors::Black;
    Color _fillColor = Colors::Black;
    AmbientMode _ambientMode = AmbientMode::Flat;
    Color _ambientColor = Colors::White;
    Color _skyColor = Colors::White;
    float _ambientIntensity = 0;
    Color _environment = Colors::Black;
};

} // namespace Engine
