/*
 * Gives checked access to parsed JSON and reports a misfit with its file and place. `ContentFile`
 * owns the parsed document; a node only points into it and adds a place, such as `items[2].name`,
 * and the object from which references start. Child nodes inherit the file and that object, so
 * what `Describing` sets reaches the values below it. References enter through `AsReference`,
 * which hands assets to the loader and leaves the rest to `Resolve` and `FindObject`.
 */
#include "engine/content/ContentNode.h"

#include "engine/content/Content.h"
#include "engine/content/ObjectReader.h"
#include "engine/scene/Transform.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <unordered_set>

namespace Engine {

using Json = nlohmann::ordered_json;

namespace {

Json Parse(const std::string& text) {
    constexpr int DeepestNesting = 100;
    // One set of keys for each object still open, the innermost last: {"a": {"a": 1}} passes,
    // {"a": 1, "a": 2} does not. The parser by itself accepts both.
    std::vector<std::unordered_set<std::string>> openObjects;
    return Json::parse(text, [&](int depth, Json::parse_event_t event, const Json& parsed) {
        // Bounds the recursion of code that walks the values later, such as `dump`.
        if (depth > DeepestNesting) {
            throw ContentError("values are nested too deeply");
        }
        if (event == Json::parse_event_t::object_start) {
            openObjects.emplace_back();
        } else if (event == Json::parse_event_t::object_end) {
            openObjects.pop_back();
        } else if (event == Json::parse_event_t::key && !openObjects.back().insert(parsed.get<std::string>()).second) {
            throw ContentError(fmt::format("the key {} stands twice in one object", parsed.dump()));
        }
        return true;
    });
}

// The JSON library opens its messages with a code such as "[json.exception.parse_error.101] ",
// which is of no use to an author of content.
std::string_view WithoutErrorCode(std::string_view message) {
    const std::size_t end = message.find("] ");
    return end == message.npos ? message : message.substr(end + 2);
}

Handle<Object> PartOf(SceneObject& object, const TypeInfo& wanted) {
    // True for `SceneObject` and its bases, where the object itself is the answer. Other types are
    // looked up as components, and the result can be empty.
    if (TypeOf<SceneObject>().IsA(wanted)) {
        return object;
    }
    return object.GetComponent(wanted);
}

} // namespace

LocatedContentError::LocatedContentError(std::string_view file, std::string_view place, std::string_view problem)
    : ContentError(place.empty() ? fmt::format("{}: {}", file, problem)
                                 : fmt::format("{}: {}: {}", file, place, problem)) {}

ContentFile::ContentFile(std::string path) : _path(std::move(path)) {
    // Stays outside the `try`: this error names the path already, and while it is unlocated,
    // `Locate` in a referring file can add the place of the reference.
    const std::string text = Content::ReadFile(_path);
    try {
        _json = std::make_unique<Json>(Parse(text));
    } catch (const Json::exception& error) {
        throw LocatedContentError(_path, "", WithoutErrorCode(error.what()));
    } catch (const ContentError& error) {
        throw LocatedContentError(_path, "", error.what());
    }
}

// Defined here because `unique_ptr` needs the complete JSON type to delete it, and the header has
// only a forward declaration.
ContentFile::~ContentFile() = default;

ContentNode::ContentNode(const ContentFile& file) : _file(&file), _json(file._json.get()) {}

bool ContentNode::IsNull() const {
    return _json->is_null();
}

bool ContentNode::IsNumber() const {
    return _json->is_number();
}

bool ContentNode::IsString() const {
    return _json->is_string();
}

bool ContentNode::IsArray() const {
    return _json->is_array();
}

bool ContentNode::IsObject() const {
    return _json->is_object();
}

bool ContentNode::AsBool() const {
    if (!_json->is_boolean()) {
        FailExpecting("true or false");
    }
    return _json->get<bool>();
}

std::int64_t ContentNode::AsInteger(std::int64_t min, std::int64_t max) const {
    // 2.0 is stored as a floating-point number, so it fails here.
    if (!_json->is_number_integer()) {
        FailExpecting("a whole number");
    }
    const auto value = _json->get<std::int64_t>();
    // A number above the largest `std::int64_t` is stored unsigned and turns negative in the
    // conversion: 18446744073709551615 becomes -1, which the range alone could let through.
    if (value < min || value > max || (_json->is_number_unsigned() && value < 0)) {
        FailExpecting(fmt::format("a whole number from {} to {}", min, max));
    }
    return value;
}

double ContentNode::AsNumber() const {
    // Limited to what a float holds, since callers cast down: 1e39 fails instead of overflowing.
    if (!IsNumber() || std::abs(_json->get<double>()) > std::numeric_limits<float>::max()) {
        FailExpecting("a number");
    }
    return _json->get<double>();
}

const std::string& ContentNode::AsString() const {
    if (!IsString()) {
        FailExpecting("a text");
    }
    return _json->get_ref<const std::string&>();
}

std::vector<ContentNode> ContentNode::Elements() const {
    if (!IsArray()) {
        FailExpecting("a list");
    }
    std::vector<ContentNode> elements;
    elements.reserve(_json->size());
    for (const Json& element : *_json) {
        // Before the push, `size()` is this element's index: the third entry of `keys` gets the
        // place `keys[2]`.
        elements.push_back(Child(element, fmt::format("{}[{}]", _place, elements.size())));
    }
    return elements;
}

std::vector<float> ContentNode::AsNumbers(std::size_t min, std::size_t max) const {
    if (!IsArray() || _json->size() < min || _json->size() > max) {
        FailExpecting(min == max ? fmt::format("a list of {} numbers", min)
                                 : fmt::format("a list of {} to {} numbers", min, max));
    }
    std::vector<float> numbers;
    for (const ContentNode& element : Elements()) {
        numbers.push_back(static_cast<float>(element.AsNumber()));
    }
    return numbers;
}

std::vector<std::pair<std::string, ContentNode>> ContentNode::Members() const {
    if (!IsObject()) {
        FailExpecting("an object");
    }
    std::vector<std::pair<std::string, ContentNode>> members;
    for (const auto& [key, value] : _json->items()) {
        members.emplace_back(key, Child(value, _place.empty() ? key : _place + '.' + key));
    }
    return members;
}

std::optional<ContentNode> ContentNode::FindMember(std::string_view key) const {
    if (!IsObject()) {
        FailExpecting("an object");
    }
    const auto found = _json->find(key);
    if (found == _json->end()) {
        return std::nullopt;
    }
    // A member that is present but null comes back as a node; only an absent key gives `nullopt`.
    return Child(*found, _place.empty() ? found.key() : _place + '.' + found.key());
}

ContentNode ContentNode::Member(std::string_view key) const {
    std::optional<ContentNode> member = FindMember(key);
    if (!member) {
        Fail(fmt::format("\"{}\" is missing", key));
    }
    return std::move(*member);
}

void ContentNode::AllowOnly(const std::vector<std::string_view>& keys) const {
    for (const auto& [key, member] : Members()) {
        if (std::ranges::find(keys, key) == keys.end()) {
            member.Fail(fmt::format("unknown field; expected one of: {}", fmt::join(keys, ", ")));
        }
    }
}

Handle<Object> ContentNode::AsReference(const TypeInfo& wanted) const {
    if (IsNull()) {
        return {};
    }
    if (wanted.IsA(TypeOf<Asset>())) {
        // Through `Locate`, a missing file is reported at this reference, while a located mistake
        // inside the file keeps its own place.
        return IsObject() ? ObjectReader::ReadAsset(*this, wanted, std::string(wanted.Name()))
                          : Locate([&] { return Content::Load(AsString(), wanted); });
    }
    return Resolve(AsString(), wanted);
}

Handle<Object> ContentNode::Resolve(std::string_view text, const TypeInfo& wanted) const {
    // Splits at the first colon: "Door/Hinge:Light" gives the path "Door/Hinge" and the type name
    // "Light". Without a colon, `wanted` itself picks the part.
    const std::size_t colon = text.find(':');
    const std::string path(text.substr(0, colon));
    const TypeInfo& type = colon == text.npos ? wanted : ObjectReader::FindType(*this, text.substr(colon + 1), wanted);
    // `FindObject` throws rather than return an empty handle, which is what permits the
    // dereference.
    SceneObject& object =
        path.ends_with(".json") ? *Locate([&] { return Content::LoadTemplate(path); }) : *FindObject(path);
    const Handle<Object> target = PartOf(object, type);
    if (!target) {
        Fail(fmt::format("\"{}\" has no {}", path, type.Name()));
    }
    return target;
}

ContentNode ContentNode::Describing(SceneObject& object) const {
    // The place starts anew with the object's path, so errors below read as object path, then
    // field.
    ContentNode node = Child(*_json, object.Path());
    node._object = object;
    return node;
}

void ContentNode::Fail(std::string_view problem) const {
    throw LocatedContentError(_file->Path(), _place, problem);
}

void ContentNode::FailExpecting(std::string_view expected) const {
    constexpr std::size_t LongestQuote = 40;
    // Dumped as pure ASCII on one line, so the cut after 40 bytes cannot split a multi-byte
    // character.
    const std::string found = _json->dump(-1, ' ', true);
    Fail(fmt::format("expected {}, found {}{}", expected, found.substr(0, LongestQuote),
                     found.size() > LongestQuote ? "..." : ""));
}

ContentNode ContentNode::Child(const Json& json, std::string place) const {
    ContentNode child(*_file);
    child._json = &json;
    child._place = std::move(place);
    child._object = _object;
    return child;
}

Handle<SceneObject> ContentNode::FindObject(std::string_view path) const {
    Handle<SceneObject> found;
    // With no object to start from, only a template path can be followed. `FailExpecting` does not
    // return, so the branches below can rely on `_object`.
    if (!_object) {
        FailExpecting("the path of a template file");
    } else if (!path.starts_with('/')) {
        found = _object->Find(path);
    } else if (_file->sceneRoots.empty()) {
        // Without scene roots, "/" stands for the root of the tree that holds the starting object.
        found = _object->GetTransform().Root().Owner().Find(path.substr(1));
    } else {
        found = SceneObject::FindAmong(_file->sceneRoots, path.substr(1));
    }
    if (!found) {
        Fail(fmt::format("there is no object \"{}\"", path));
    }
    return found;
}

} // namespace Engine
