#pragma once

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Engine {
class Camera;
class RenderTexture;
} // namespace Engine

namespace Vantoru::Pellworth::DevTools {

/// Steps through the children of a collection object one at a time, for shots of each item with a copy of a camera.
class RenderToTexture : public Behaviour {
    ENGINE_TYPE(RenderToTexture);

public:
    /// Shows each item alone in turn and names its shot.
    Task<> TakeCollectionShots();
    /// Replaces the photo camera with a fresh copy of the target camera, drawing into a texture of its own.
    void CreatePhotoCam();
    /// Hooks for saving a shot; they save nothing.
    virtual void TakePhoto() {}
    virtual void TakePhoto(const std::string& /*customFileName*/) {}

    Handle<Camera> PhotoCam() const { return _photoCam; }

private:
    void WhenDestroyed() override;

    /// The name of the shot of the item at `position`, counted from 1.
    std::string ShotName(const SceneObject& item, int position) const;
    void ReleasePhotoCam();

    Handle<Camera> _targetCamera;
    /// In pixels; each side is cut to whole ones.
    Vec2 _textureSize{256, 256};
    Handle<SceneObject> _collection;
    bool _nameFilesAccordingToObjectsNames = true;
    /// Followed by the item's position in brackets.
    std::string _customCollectionShotNameWithIterator;

    Handle<Camera> _photoCam;
    Handle<SceneObject> _camObject;
    Handle<RenderTexture> _renderTexture;
};

} // namespace Vantoru::Pellworth::DevTools
