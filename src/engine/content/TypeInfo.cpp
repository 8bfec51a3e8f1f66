/*
 * Holds a type's description and looks up its members by name. A derived type copies its base's
 * lists when constructed, so the base must be fully described first; later additions to it would
 * not arrive.
 */
#include "engine/content/TypeInfo.h"

#include "engine/core/Errors.h"

#include <algorithm>

namespace Engine {

TypeInfo::TypeInfo(std::string fullName, const TypeInfo* base) : _fullName(std::move(fullName)) {
    if (base) {
        _bases = base->_bases;
        // Keeps each base at the index of its own depth, which IsA relies on. With Leaf from
        // Middle from Root, Leaf holds {Root, Middle}, and IsA(Middle) checks index 1.
        _bases.push_back(base);
        _fields = base->_fields;
        _methods = base->_methods;
        _properties = base->_properties;
    }
}

std::string_view TypeInfo::Name() const {
    const std::size_t dot = _fullName.rfind('.');
    // "Engine.Transform" has its dot at 6, so the view starts at 7. It points into _fullName and
    // must not outlive the type.
    return std::string_view(_fullName).substr(dot == std::string::npos ? 0 : dot + 1);
}

std::unique_ptr<Object> TypeInfo::Create() const {
    if (IsAbstract()) {
        throw InvalidOperationError("Cannot create the abstract type " + _fullName);
    }
    return std::unique_ptr<Object>(_create());
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    const auto found = std::ranges::find(_methods, name, &MethodInfo::name);
    return found == _methods.end() ? nullptr : &*found;
}

const PropertyInfo* TypeInfo::FindProperty(std::string_view name) const {
    const auto found = std::ranges::find(_properties, name, &PropertyInfo::name);
    return found == _properties.end() ? nullptr : &*found;
}

} // namespace Engine
