/*
 * Culls what is added against the view's frustum, gathers the rest into groups by paint, mesh,
 * slot and mirroring, and sorts both the groups and their contents for drawing. `Begin` must come
 * first, since culling and distances depend on the eye it stores. The adding methods find a group
 * through `GroupFor` and record each addition as an item. `Finish` then moves the data itself into
 * item order, so call it once per `Begin`: afterwards the items' `first` no longer match.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace Engine {

namespace {

/// Rearranges `values` into the order of the items that stand for runs of them.
template <class T>
void Reorder(std::vector<T>& values, const auto& items) {
    // The copy is needed because runs are written over places not yet read: items starting at 2, 0
    // and 1, of one value each, turn [a, b, c] into [c, a, b].
    const std::vector<T> unordered = values;
    auto next = values.begin();
    for (const auto& item : items) {
        next = std::ranges::copy(std::span(unordered).subspan(item.first, item.count), next).out;
    }
}

} // namespace

void DrawList::Begin(const Mat4& worldToClip, Vec3 eyePosition, Quat eyeRotation) {
    const Mat4 rows = glm::transpose(worldToClip);
    // A point is in view when -w <= x <= w, and likewise for y and z. Each bound becomes one
    // plane: x >= -w is row 3 plus row 0, x <= w is row 3 minus row 0.
    _frustum = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    // With normals of length one, a plane's dot product is a distance in world units that can be
    // compared with a radius.
    for (Vec4& plane : _frustum) {
        plane /= glm::length(Vec3(plane));
    }
    _eyePosition = eyePosition;
    _eyeRotation = eyeRotation;
    _eyeForward = eyeRotation * Axis::Forward;
    _groupIndices.clear();
}

bool DrawList::IsVisible(const BoundingSphere& bounds) const {
    const Vec4 center(bounds.center, 1);
    // A sphere of radius 2 whose center lies 1.5 outside a plane still passes, as -1.5 >= -2.
    return std::ranges::all_of(_frustum, [&](Vec4 plane) { return glm::dot(plane, center) >= -bounds.radius; });
}

void DrawList::AddMesh(const Paint& paint, Mesh& mesh, const Mat4& toWorld, Color32 color) {
    for (std::size_t slot = 0; slot < mesh.Slots().size(); ++slot) {
        AddMeshSlot(paint, mesh, slot, toWorld, color);
    }
}

void DrawList::AddMeshSlot(const Paint& paint, Mesh& mesh, std::size_t slot, const Mat4& toWorld, Color32 color) {
    const BoundingSphere bounds = mesh.Bounds().Transformed(toWorld);
    if (!paint.material || mesh.Slots().at(slot).indices.empty() || !IsVisible(bounds)) {
        return;
    }
    Group& group = GroupFor({paint, mesh, slot, glm::determinant(glm::mat3(toWorld)) < 0});
    // Must precede the append, while the instance count is still the index of the new instance.
    NoteItem(group, bounds.center, group.batch.instances.size(), 1);
    const Mat4 rows = glm::transpose(toWorld);
    group.batch.instances.push_back({{rows[0], rows[1], rows[2]}, color});
}

void DrawList::AddTriangles(const Paint& paint, const Geometry& geometry, const Mat4& toWorld) {
    const BoundingSphere bounds = BoundingSphere::Around(geometry.vertices).Transformed(toWorld);
    if (!paint.material || geometry.indices.empty() || !IsVisible(bounds)) {
        return;
    }
    // The span covers the batch's own copies, so the caller's geometry stays in its local space.
    for (Vertex& vertex : AddLoose(paint, bounds.center, geometry.vertices, geometry.indices)) {
        vertex.position = toWorld * Vec4(vertex.position, 1);
        // A w of 0 keeps the matrix's translation out of the normal.
        vertex.normal = toWorld * Vec4(vertex.normal, 0);
    }
}

void DrawList::AddQuad(const Paint& paint, Vec3 center, Vec3 halfRight, Vec3 halfUp, Color32 color) {
    // No corner is farther from the center than the two lengths together: for perpendicular halves
    // of 3 and 4 the corners are 5 away and the radius is 7.
    if (paint.material && IsVisible({center, glm::length(halfRight) + glm::length(halfUp)})) {
        AddLoose(paint, center, QuadCorners(center, halfRight, halfUp, color), Geometry::QuadIndices);
    }
}

std::vector<const DrawList::Batch*> DrawList::Finish() {
    std::vector<const Group*> groups;
    // Groups past this count are spares with contents from earlier views.
    for (Group& group : std::span(_groups).first(_groupIndices.size())) {
        std::ranges::stable_sort(group.items, {}, &Item::distance);
        if (group.batch.instances.empty()) {
            Reorder(group.batch.triangles.indices, group.items);
        } else {
            Reorder(group.batch.instances, group.items);
        }
        groups.push_back(&group);
    }
    std::ranges::stable_sort(groups, {}, [](const Group* group) {
        // `front` exists because every group gets an item right after `GroupFor` returns it. After
        // sorting, that item is the first to be drawn.
        return std::tuple(group->queue, group->batch.paint.sortingOrder, group->items.front().distance);
    });

    std::vector<const Batch*> batches;
    std::ranges::transform(groups, std::back_inserter(batches), [](const Group* group) { return &group->batch; });
    return batches;
}

std::size_t DrawList::KeyHash::operator()(const Key& key) const {
    constexpr std::size_t Spread = 8191;
    // Slot, sorting order and mirroring are left out; keys that differ only there collide, and
    // equality tells them apart.
    return (key.paint.material.Id().slot * Spread + key.paint.texture.Id().slot) * Spread + key.mesh.Id().slot;
}

DrawList::Group& DrawList::GroupFor(const Key& key) {
    if (const auto found = _groupIndices.find(key); found != _groupIndices.end()) {
        return _groups[found->second];
    }
    const std::size_t index = _groupIndices.size();
    // Growing may move the groups, so a returned reference holds only until the next call. A spare
    // is reused with its memory, hence the field-by-field reset below.
    _groups.resize(std::max(_groups.size(), index + 1));
    Group& group = _groups[index];
    group.queue = key.paint.material->RenderQueue();
    group.items.clear();
    group.batch.paint = key.paint;
    group.batch.mesh = key.mesh;
    group.batch.slot = key.slot;
    group.batch.mirrored = key.mirrored;
    group.batch.instances.clear();
    group.batch.triangles.Clear();
    _groupIndices.emplace(key, index);
    return group;
}

std::span<Vertex> DrawList::AddLoose(const Paint& paint, Vec3 center, std::span<const Vertex> vertices,
                                     std::span<const std::uint32_t> indices) {
    // The key has no mesh, so all loose triangles of one paint share a group. It never receives
    // instances, which is how `Finish` knows to reorder indices.
    Group& group = GroupFor({paint});
    NoteItem(group, center, group.batch.triangles.indices.size(), indices.size());
    return group.batch.triangles.Append(vertices, indices);
}

void DrawList::NoteItem(Group& group, Vec3 center, std::size_t first, std::size_t count) const {
    // Depth along the view direction, not straight-line distance. In a transparent queue, things
    // 10 and 2 ahead get -10 and -2, so the farther one is drawn first.
    const float ahead = glm::dot(center - _eyePosition, _eyeForward);
    group.items.push_back({group.queue > RenderQueues::LastOpaque ? -ahead : ahead, first, count});
}

} // namespace Engine
