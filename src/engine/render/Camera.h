#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/reactive/Subject.h"
#include "engine/render/textures/RenderTexture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// What a camera wipes before it draws.
enum class ClearFlags { ColorAndDepth, Depth, Nothing };
ENGINE_ENUM(ClearFlags, ColorAndDepth, Depth, Nothing)

/// Looks along its object's forward axis, and draws while it is active and enabled. The mappings work either way.
/// Viewport points go from (0, 0) at the bottom left to (1, 1); their z is the distance ahead of the camera.
class Camera : public Behaviour {
    ENGINE_TYPE(Camera);

public:
    /// The first of `All` that is marked "main", or an empty handle.
    static Handle<Camera> Main();
    /// The active and enabled cameras in drawing order: by rising depth.
    static std::vector<Handle<Camera>> All();

    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    /// Half the height of the view, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }

    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    LayerMask CullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask mask) { _cullingMask = mask; }
    ClearFlags GetClearFlags() const { return _clearFlags; }
    void SetClearFlags(ClearFlags flags) { _clearFlags = flags; }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }
    /// None for the screen.
    Handle<RenderTexture> TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(Handle<RenderTexture> texture) { _targetTexture = texture; }

    /// Permissions, not demands: the device culls by the view alone, and draws 8 bits a channel.
    bool AllowsOcclusionCulling() const { return _allowsOcclusionCulling; }
    void SetAllowsOcclusionCulling(bool allowed) { _allowsOcclusionCulling = allowed; }
    bool AllowsHdr() const { return _allowsHdr; }
    void SetAllowsHdr(bool allowed) { _allowsHdr = allowed; }

    /// Raised in every drawn frame, after the cameras below it have drawn and before it does.
    Observable<> BeforeRender() const { return _beforeRender; }
    /// For the frame's drawing.
    void AnnounceRender() { _beforeRender.EmitGuarded({}); }

    /// Width over height of its target.
    float Aspect() const;
    Mat4 WorldToClip() const;

    /// A point behind a perspective camera comes out mirrored, with a negative z.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    /// In the screen's pixels, even while the camera draws into a smaller texture.
    Vec3 WorldToScreenPoint(Vec3 world) const;

private:
    void Validate() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// Half the width and height of the view at that distance.
    Vec2 HalfExtent(float distance) const;

    bool _main = false;
    bool _orthographic = false;
    float _fieldOfView = 60;
    float _orthographicSize = 5;
    float _near = 0.3F;
    float _far = 1000;
    float _depth = 0;
    LayerMask _cullingMask = LayerMask::All();
    ClearFlags _clearFlags = ClearFlags::ColorAndDepth;
    Color _backgroundColor = Colors::Black;
    bool _allowsOcclusionCulling = true;
    bool _allowsHdr = true;
    Handle<RenderTexture> _targetTexture;
    Subject<> _beforeRender;
};

} // namespace Engine
