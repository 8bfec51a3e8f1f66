/*
 * Does two separate jobs: it shows the children of a collection one at a time and passes each
 * one's shot name to a hook, and it keeps a photo camera that draws into its own texture. Neither
 * job starts the other, so a hook that needs the photo camera relies on `CreatePhotoCam` having
 * run. The shots are a coroutine, so scene objects can vanish between its steps, and item handles
 * are tested again after a wait.
 */
#include "shell/devtools/RenderToTexture.h"

#include "engine/content/Describe.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/textures/RenderTexture.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "framework/extensions/TimeSpanExtension.h"

#include <fmt/format.h>

namespace Vantoru::Pellworth::DevTools {

namespace TimeSpanExtension = Tarnwick::Common::Extensions::TimeSpanExtension;

namespace {

/// Enough for the item to be drawn on its own.
constexpr TimeSpanExtension::Ticks ItemWait(10);
constexpr int PhotoDepthBits = 16;

} // namespace

ENGINE_DESCRIBE(RenderToTexture, Behaviour, "Vantoru.Pellworth.DevTools.RenderToTexture") {
    type.Field("_targetCamera", &RenderToTexture::_targetCamera);
    type.Field("_textureSize", &RenderToTexture::_textureSize);
    type.Field("_collection", &RenderToTexture::_collection);
    type.Field("_nameFilesAccordingToObjectsNames", &RenderToTexture::_nameFilesAccordingToObjectsNames);
    type.Field("_customCollectionShotNameWithIterator", &RenderToTexture::_customCollectionShotNameWithIterator);
    type.Method("CreatePhotoCam", &RenderToTexture::CreatePhotoCam);
}

Task<> RenderToTexture::TakeCollectionShots() {
    if (!_collection) {
        Log::Info("Collection object not set.");
        co_return;
    }
    const std::vector<Handle<Transform>> items = _collection->GetTransform().Children();
    // All children are hidden before the first is shown, so no later item appears in an earlier
    // shot.
    for (const Handle<Transform> item : items) {
        item->Owner().SetActive(false);
    }
    Log::Info("[RenderToTexture]: Starting to take shots of collection items.");
    int position = 1;
    for (const Handle<Transform> item : items) {
        if (!item) {
            continue;
        }
        item->Owner().SetActive(true);
        co_await TimeSpanExtension::GetAwaiter(ItemWait);
        if (item) {
            TakePhoto(ShotName(item->Owner(), position));
            item->Owner().SetActive(false);
        }
        co_await TimeSpanExtension::GetAwaiter(ItemWait);
        // An item already gone at its turn is skipped without using up a number: if the second of
        // three is missing, the third gets "(2)".
        ++position;
    }
    Log::Info("[RenderToTexture]: All collection items were shot.");
}

std::string RenderToTexture::ShotName(const SceneObject& item, int position) const {
    return _nameFilesAccordingToObjectsNames ? item.Name()
                                             : _customCollectionShotNameWithIterator + fmt::format("({})", position);
}

void RenderToTexture::CreatePhotoCam() {
    // Released before the check, so without a target camera `PhotoCam` returns nothing rather than
    // the old copy.
    ReleasePhotoCam();
    if (!_targetCamera) {
        Log::Error("[RenderToTexture]: The target camera is not set.");
        return;
    }
    _camObject = Instantiate(Handle<SceneObject>(_targetCamera->Owner()), Handle<Transform>(GetTransform()));
    _photoCam = _camObject->GetComponent<Camera>();
    // A side of 0.5 is cut to 0 and then raised to 1, so the texture never has an empty side.
    const glm::ivec2 size = glm::max(glm::ivec2(_textureSize), glm::ivec2(1));
    _renderTexture = RenderTexture::Create("Photo RT", size.x, size.y, PhotoDepthBits);
    _photoCam->SetTargetTexture(_renderTexture);
    // Zero alpha leaves the background transparent around the item.
    _photoCam->SetBackgroundColor({0, 0, 0, 0});
}

// The copy goes with this object's tree anyway.
void RenderToTexture::WhenDestroyed() {
    Destroy(_renderTexture);
}

void RenderToTexture::ReleasePhotoCam() {
    if (_camObject) {
        DestroyImmediate(_camObject);
    }
    if (_renderTexture) {
        DestroyImmediate(_renderTexture);
    }
    _camObject = {};
    _photoCam = {};
    _renderTexture = {};
}

} // namespace Vantoru::Pellworth::DevTools
