/*
 * Maps world points to clip, viewport and screen space, and keeps the run's list of enabled
 * cameras. `HalfExtent` gives the size of the view for both projections, so the matrix and the
 * point mappings agree. The enabling hooks maintain the list, `All` sorts a copy of it by depth,
 * and `Main` picks from that copy.
 */
#include "engine/render/Camera.h"

#include "engine/content/Describe.h"
#include "engine/core/RunState.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Engine {

namespace {

struct EnabledCameras {
    std::vector<Handle<Camera>> list;
};

Vec3 ViewportToScreenScale() {
    return {Screen::Size(), 1};
}

} // namespace

ENGINE_DESCRIBE(Camera, Behaviour, "Engine.Camera") {
    type.Field("main", &Camera::_main);
    type.Field("orthographic", &Camera::_orthographic);
    type.Field("fieldOfView", &Camera::_fieldOfView);
    type.Field("orthographicSize", &Camera::_orthographicSize);
    type.Field("near", &Camera::_near);
    type.Field("far", &Camera::_far);
    type.Field("depth", &Camera::_depth);
    type.Field("cullingMask", &Camera::_cullingMask);
    type.Field("clearFlags", &Camera::_clearFlags);
    type.Field("backgroundColor", &Camera::_backgroundColor);
    type.Field("allowsOcclusionCulling", &Camera::_allowsOcclusionCulling);
    type.Field("allowsHdr", &Camera::_allowsHdr);
}

Handle<Camera> Camera::Main() {
    const std::vector<Handle<Camera>> cameras = All();
    const auto found = std::ranges::find_if(cameras, [](Handle<Camera> camera) { return camera->_main; });
    return found == cameras.end() ? nullptr : *found;
}

std::vector<Handle<Camera>> Camera::All() {
    std::vector<Handle<Camera>> cameras = RunState<EnabledCameras>().list;
    // A stable sort, so cameras of equal depth stay in the order in which they were enabled.
    std::ranges::stable_sort(cameras, {}, [](Handle<Camera> camera) { return camera->_depth; });
    return cameras;
}

float Camera::Aspect() const {
    const Vec2 size = _targetTexture ? Vec2(_targetTexture->Width(), _targetTexture->Height()) : Screen::Size();
    return size.x / size.y;
}

Mat4 Camera::WorldToClip() const {
    // Measured at the near plane, where a frustum's sides are given: 60 degrees and a near of 0.3
    // make a half height of 0.3 * tan(30 degrees), about 0.173.
    const Vec2 half = HalfExtent(_near);
    const Mat4 projection = _orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _near, _far)
                                          : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, _near, _far);
    const Transform& eye = GetTransform();
    // Read from right to left: points move by the negated eye position first and then turn by the
    // inverse rotation. The object's scale plays no part.
    return projection * glm::translate(glm::mat4_cast(glm::inverse(eye.Rotation())), -eye.Position());
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 seen = glm::inverse(GetTransform().Rotation()) * (world - GetTransform().Position());
    // Keeps the perspective division below away from zero for a point level with the eye. The
    // returned z is still the true one.
    const float distance = std::abs(seen.z) < Math::Epsilon ? Math::Epsilon : seen.z;
    // Goes from -1..1 to 0..1: with an orthographic half extent of (10, 5), a point 5 to the right
    // and 0 up lands at (0.75, 0.5).
    return {(Vec2(seen) / HalfExtent(distance) + 1.0F) / 2.0F, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToViewportPoint(world) * ViewportToScreenScale();
}

void Camera::Validate() {
    constexpr float StraightAngle = 180;
    if (_fieldOfView <= 0 || _fieldOfView >= StraightAngle || _orthographicSize <= 0) {
        throw ContentError(R"(expected a "fieldOfView" between 0 and 180 and an "orthographicSize" above 0)");
    }
    if (_near <= 0 || _far <= _near) {
        throw ContentError(R"(expected "near" above 0 and "far" beyond it)");
    }
}

void Camera::WhenEnabled() {
    RunState<EnabledCameras>().list.emplace_back(this);
}

void Camera::WhenDisabled() {
    std::erase(RunState<EnabledCameras>().list, Handle(this));
}

Vec2 Camera::HalfExtent(float distance) const {
    // An orthographic view is equally large at every distance, so it ignores the argument.
    const float halfHeight = _orthographic ? _orthographicSize : distance * std::tan(glm::radians(_fieldOfView) / 2);
    return {halfHeight * Aspect(), halfHeight};
}

} // namespace Engine
