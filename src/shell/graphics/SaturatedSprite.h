#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {
class Image;
class Material;
} // namespace Engine

/// Gives one UI image a copy of its material of its own, with "_Desaturate" at 1.
class SaturatedSprite : public Engine::Behaviour {
    ENGINE_TYPE(SaturatedSprite);

private:
    void FirstFrame() override;
    void WhenDestroyed() override;

    Engine::Handle<Engine::Image> saturatedImage;
    /// What the image had before the copy.
    Engine::Handle<Engine::Material> _original;
    /// Made on the first frame and destroyed with this component.
    Engine::Handle<Engine::Material> _copy;
};
