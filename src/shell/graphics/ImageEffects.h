#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/reactive/Disposable.h"
#include "engine/scene/Behaviour.h"

#include <any>

namespace Engine {
class Camera;
class RenderTexture;
} // namespace Engine

namespace Vantoru::GameGraphics {
struct CQM;
class IQualityManager;
} // namespace Vantoru::GameGraphics

/// A full-screen pass: the main camera draws into a texture whose size follows the quality level's downsampling,
/// and the camera on this object copies it to the screen. The texture is published to shaders as input 0.
class ImageEffects : public Engine::Behaviour {
    ENGINE_TYPE(ImageEffects);

public:
    /// Unset, the engine's main camera is taken at initialisation and kept.
    Engine::Handle<Engine::Camera> MainCamera() const { return _mainCamera; }
    void SetMainCamera(Engine::Handle<Engine::Camera> camera) { _mainCamera = camera; }
    /// Given to the main camera before every copy.
    bool MainCameraEnabled() const { return _mainCameraEnabled; }
    void SetMainCameraEnabled(bool enabled) { _mainCameraEnabled = enabled; }
    /// None until initialised, and again after `Clear`.
    Engine::Handle<Engine::RenderTexture> MainCameraRT() const { return _mainCameraRT; }

    /// Builds the pass afresh for the current quality data; the handler of every quality change.
    void Initialize();
    void Initialize(const std::any& /*ignored*/) { Initialize(); }
    /// Releases the pass: the main camera draws to the screen again, and the texture is destroyed.
    void Clear();
    /// Detaches the texture from the main camera without destroying it.
    void ReleaseTargetTexture();
    void ReleaseTargetTexture(const std::any& /*ignored*/) { ReleaseTargetTexture(); }
    /// Publishes the texture to all shaders as "_InputSampler<index>", with its size in pixels and their inverses
    /// as "_InputSampler<index>Size". A missing texture clears the first and leaves the second.
    void SetInputSampler(Engine::Handle<Engine::RenderTexture> rt, int index);

    /// Scales the colour so that the mean of its channels is 1, fully opaque; white for black.
    static Engine::Color NormalizeColor(Engine::Color c);

private:
    struct InputSamplerNames {
        std::string texture;
        std::string size;
    };

    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachFrame() override;

    void TakeQualityContract(const std::shared_ptr<Vantoru::GameGraphics::CQM>& contract);
    /// Before the effects camera draws.
    void PreRender();
    void RefreshCameraLink();
    Engine::Vec2 TextureSize() const;
    void SetUpEffectsCamera();

    Engine::Handle<Engine::RenderTexture> _mainCameraRT;
    Engine::Handle<Engine::Camera> _imageEffectsCamera;
    /// The main camera that the texture was last attached to.
    Engine::Handle<Engine::Camera> _prevMainCamera;
    /// Of the texture, in pixels.
    Engine::Vec2 _screenSize{0};
    /// Released after every copy.
    std::vector<Engine::Handle<Engine::RenderTexture>> _tempRT;
    /// By input index, made when first needed.
    std::vector<InputSamplerNames> _inputSamplerCache;
    bool _mainCameraEnabled = true;
    Engine::Handle<Engine::Camera> _mainCamera;
    Engine::Handle<Vantoru::GameGraphics::IQualityManager> qualityManager;
    /// The full-resolution size; (0, 0) takes the screen's at initialisation, and keeps it.
    Engine::Vec2 _screenSizeOrigin{0};
    bool _subscribed = false;
    /// The wait for the quality contract and the effects camera's announcements; both end when disabled.
    Engine::CompositeDisposable _whileEnabled;
};
