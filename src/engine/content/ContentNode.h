#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Handle.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;

/// A `ContentError` whose text already names the file and the place.
class LocatedContentError : public ContentError {
public:
    LocatedContentError(std::string_view file, std::string_view place, std::string_view problem);
};

/// A parsed JSON file of the content folder.
class ContentFile {
public:
    /// Throws `ContentError`, also for a key that stands twice in one object.
    explicit ContentFile(std::string path);
    ContentFile(const ContentFile&) = delete;
    ContentFile& operator=(const ContentFile&) = delete;
    ~ContentFile();

    /// Within the content folder.
    const std::string& Path() const { return _path; }

    /// The objects under which a reference that starts with "/" is looked up: a scene's top objects.
    std::vector<Handle<SceneObject>> sceneRoots;

private:
    friend class ContentNode;

    std::string _path;
    std::unique_ptr<nlohmann::ordered_json> _json;
};

/// One value in a content file, with its place. Every accessor throws a `ContentError` that names the file, the
/// place and what was expected. Valid as long as its file.
class ContentNode {
public:
    /// The file's top value.
    explicit ContentNode(const ContentFile& file);

    bool IsNull() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    std::int64_t AsInteger(std::int64_t min, std::int64_t max) const;
    /// Within the range of a float.
    double AsNumber() const;
    const std::string& AsString() const;

    std::vector<ContentNode> Elements() const;
    /// An array of `min` to `max` numbers.
    std::vector<float> AsNumbers(std::size_t min, std::size_t max) const;

    std::vector<std::pair<std::string, ContentNode>> Members() const;
    std::optional<ContentNode> FindMember(std::string_view key) const;
    ContentNode Member(std::string_view key) const;
    /// Fails for a member whose key is not among `keys`.
    void AllowOnly(const std::vector<std::string_view>& keys) const;

    /// Null, the path of another file, an asset written in place, or the path of an object in this file; see
    /// docs/content.md. The target is a `wanted`.
    Handle<Object> AsReference(const TypeInfo& wanted) const;
    /// Follows "<object or template path>[:<Type>]" from this place.
    Handle<Object> Resolve(std::string_view text, const TypeInfo& wanted) const;

    /// The same value as the description of `object`, from which its references start.
    ContentNode Describing(SceneObject& object) const;

    [[noreturn]] void Fail(std::string_view problem) const;
    [[noreturn]] void FailExpecting(std::string_view expected) const;

    /// Runs `action`, and puts this place in front of a `ContentError` that names none yet.
    template <class Action>
    decltype(auto) Locate(Action action) const {
        try {
            return action();
        } catch (const LocatedContentError&) {
            throw;
        } catch (const ContentError& error) {
            Fail(error.what());
        }
    }

private:
    ContentNode Child(const nlohmann::ordered_json& json, std::string place) const;
    Handle<SceneObject> FindObject(std::string_view path) const;

    const ContentFile* _file;
    const nlohmann::ordered_json* _json;
    std::string _place;
    Handle<SceneObject> _object;
};

} // namespace Engine
