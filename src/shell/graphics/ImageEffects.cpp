/*
 * Redirects the main camera into a texture and, just before this object's camera renders, copies
 * that texture to the screen. The quality contract arrives asynchronously; its manager supplies
 * the settings and calls `Initialize` on each quality change. `Initialize` tears the pass down and
 * rebuilds it, while `PreRender` moves the texture over when another main camera has been set.
 * Disabling drops the subscriptions and frees the texture.
 */
#include "shell/graphics/ImageEffects.h"

#include "engine/content/Describe.h"
#include "engine/core/Lifetime.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/materials/ShaderInputs.h"
#include "engine/render/textures/RenderTexture.h"
#include "engine/scene/Transform.h"
#include "framework/logging/VantoruLog.h"
#include "framework/modules/Modules.h"
#include "shell/graphics/CQM.h"

#include <fmt/format.h>

using namespace Engine;
using Vantoru::GameGraphics::CQM;
using Vantoru::GameGraphics::GeneralDownsample;
using Vantoru::GameGraphics::QualityData;

namespace {

constexpr int DepthBits = 24;
constexpr float HalfSize = 0.5F;
constexpr float QuarterSize = 0.25F;

} // namespace

ENGINE_DESCRIBE(ImageEffects, Behaviour, "ImageEffects") {
    type.Field("mainCameraEnabled", &ImageEffects::_mainCameraEnabled);
    type.Field("MainCamera", &ImageEffects::_mainCamera);
    type.Field("_screenSizeOrigin", &ImageEffects::_screenSizeOrigin);
    type.Method("Initialize", static_cast<void (ImageEffects::*)()>(&ImageEffects::Initialize));
    type.Method("Clear", &ImageEffects::Clear);
    type.Method("ReleaseTargetTexture", static_cast<void (ImageEffects::*)()>(&ImageEffects::ReleaseTargetTexture));
}

void ImageEffects::WhenEnabled() {
    if (const Handle<Camera> camera = GetComponent<Camera>()) {
        camera->BeforeRender().Subscribe([this] { PreRender(); }).AddTo(_whileEnabled);
    }
    Tarnwick::Common::Modules::All()
        .ResolveAsync<CQM>()
        .Subscribe([this](const std::shared_ptr<CQM>& contract) { TakeQualityContract(contract); })
        .AddTo(_whileEnabled);
}

void ImageEffects::WhenDisabled() {
    // A contract that comes later finds nobody waiting.
    _whileEnabled.Clear();
    Clear();
    if (_subscribed && qualityManager) {
        // Matches the object, method and name given in `TakeQualityContract`; change the two
        // together.
        qualityManager->RemoveOnQualityChanged(
            {*this, static_cast<void (ImageEffects::*)()>(&ImageEffects::Initialize), "Initialize"});
    }
    _subscribed = false;
}

void ImageEffects::EachFrame() {
    if (_mainCamera) {
        const Transform& main = _mainCamera->GetTransform();
        GetTransform().SetPosition(main.Position());
        GetTransform().SetRotation(main.Rotation());
    }
}

void ImageEffects::TakeQualityContract(const std::shared_ptr<CQM>& contract) {
    qualityManager = contract->QualityManager.Value();
    if (!_subscribed && qualityManager) {
        qualityManager->AddOnQualityChanged(
            {*this, static_cast<void (ImageEffects::*)()>(&ImageEffects::Initialize), "Initialize"});
        _subscribed = true;
    }
    // Runs even without a manager, and then builds the pass at full size.
    Initialize();
}

void ImageEffects::Initialize() {
    // Leaves no texture behind, so the one below is made at the size and sample count of the
    // current level.
    Clear();
    const std::optional<QualityData> quality = qualityManager ? qualityManager->CurrentQualityData() : std::nullopt;
    // `Clear` has already given the main camera the screen back, so the pass can stop here.
    if (quality && !quality->PostProcessEnabled) {
        if (const Handle<Camera> camera = GetComponent<Camera>()) {
            camera->SetEnabled(false);
        }
        SetEnabled(false);
        return;
    }
    if (!_mainCamera) {
        _mainCamera = Camera::Main();
    }
    if (!_mainCamera) {
        return;
    }
    if (Math::Approximately(_screenSizeOrigin, Vec2(0))) {
        _screenSizeOrigin = Screen::Size();
    }
    _screenSize = _screenSizeOrigin;
    // The texture needs at least one sample, so a setting of 0 becomes 1.
    const int samples = std::max(QualitySettings::Current().Active().antiAliasing, 1);
    // Each side is scaled: 1920x1080 becomes 960x540 for 2x2 and 480x270 for 4x4. Native, or no
    // quality data, keeps the full size.
    if (quality) {
        switch (quality->GeneralDownsample) {
        case GeneralDownsample::Downsample2x2: _screenSize = _screenSizeOrigin * HalfSize; break;
        case GeneralDownsample::Downsample4x4: _screenSize = _screenSizeOrigin * QuarterSize; break;
        default: break;
        }
    }
    if (!_mainCameraRT) {
        // A texture has at least a pixel, however small the screen.
        const glm::ivec2 size = glm::max(glm::ivec2(_screenSize), glm::ivec2(1));
        _mainCameraRT = RenderTexture::Create("Main Camera RT", size.x, size.y, DepthBits, samples);
        _mainCamera->SetTargetTexture(_mainCameraRT);
        // So that a camera set in its place before the next copy takes the texture from it.
        _prevMainCamera = _mainCamera;
    }
    SetUpEffectsCamera();
    if (!Owner().ActiveSelf()) {
        Owner().SetActive(true);
    }
    Vantoru::Utils::VantoruLog::Log("ImageEffects initialized.");
}

void ImageEffects::SetUpEffectsCamera() {
    _imageEffectsCamera = GetComponent<Camera>();
    if (!_imageEffectsCamera) {
        return;
    }
    // This camera draws nothing and clears nothing of its own; the picture comes from the copy in
    // `PreRender`.
    _imageEffectsCamera->SetCullingMask({});
    _imageEffectsCamera->SetClearFlags(ClearFlags::Nothing);
    _imageEffectsCamera->SetAllowsOcclusionCulling(false);
    _imageEffectsCamera->SetAllowsHdr(false);
    // A level without the pass switched it off; without it, the picture would reach nobody.
    _imageEffectsCamera->SetEnabled(true);
}

void ImageEffects::Clear() {
    // Detached first, so that the camera doesn't hold a destroyed texture as its target.
    ReleaseTargetTexture();
    if (_mainCameraRT) {
        DestroyImmediate(_mainCameraRT);
    }
    _mainCameraRT = {};
}

// The texture and `_prevMainCamera` stay as they are, so `PreRender` doesn't attach it again;
// `Initialize` attaches a new one.
void ImageEffects::ReleaseTargetTexture() {
    if (_mainCamera) {
        _mainCamera->SetTargetTexture({});
    }
}

void ImageEffects::PreRender() {
    // `SetMainCamera` only stores the handle; the change takes effect here, before the next copy.
    if (_prevMainCamera != _mainCamera) {
        RefreshCameraLink();
    }
    if (!_mainCamera || !_imageEffectsCamera) {
        return;
    }
    // Set before each copy, so the effects camera stays one above the main camera: depth 0 gives
    // 1.
    _imageEffectsCamera->SetDepth(_mainCamera->Depth() + 1);
    _imageEffectsCamera->SetFieldOfView(_mainCamera->FieldOfView());
    SetInputSampler(_mainCameraRT, 0);
    if (_mainCameraRT) {
        Graphics::BlitToScreen(*_mainCameraRT);
    }
    for (const Handle<RenderTexture> texture : std::exchange(_tempRT, {})) {
        Destroy(texture);
    }
    _mainCamera->SetEnabled(_mainCameraEnabled);
}

void ImageEffects::RefreshCameraLink() {
    // A previous camera that has since been given another target keeps it.
    if (_prevMainCamera && _mainCameraRT && _prevMainCamera->TargetTexture() == _mainCameraRT) {
        _prevMainCamera->SetTargetTexture({});
    }
    if (_mainCamera) {
        _mainCamera->SetTargetTexture(_mainCameraRT);
    }
    _prevMainCamera = _mainCamera;
}

void ImageEffects::SetInputSampler(Handle<RenderTexture> rt, int index) {
    // Fills the gaps as well: index 2 on an empty cache adds the names for 0, 1 and 2. The index
    // must not be negative.
    while (std::ssize(_inputSamplerCache) < index + 1) {
        const std::size_t next = _inputSamplerCache.size();
        _inputSamplerCache.push_back({fmt::format("_InputSampler{}", next), fmt::format("_InputSampler{}Size", next)});
    }
    const InputSamplerNames& names = _inputSamplerCache[static_cast<std::size_t>(index)];
    ShaderInputs& global = ShaderInputs::Global();
    if (!rt) {
        global.textures.Remove(names.texture);
        return;
    }
    global.textures[names.texture] = rt;
    const auto width = static_cast<float>(rt->Width());
    const auto height = static_cast<float>(rt->Height());
    // A 960x540 texture gives (960, 540, 1/960, 1/540), so shaders can step by one texel without
    // dividing.
    global.vectors[names.size] = {width, height, 1 / width, 1 / height};
}

Color ImageEffects::NormalizeColor(Color c) {
    constexpr float Channels = 3;
    // (0.2, 0.4, 0.6) has mean 0.4 and gives (0.5, 1, 1.5), so a channel can exceed 1.
    const float mean = (c.r + c.g + c.b) / Channels;
    if (Math::Approximately(mean, 0)) {
        return Colors::White;
    }
    return {c.r / mean, c.g / mean, c.b / mean, 1};
}
