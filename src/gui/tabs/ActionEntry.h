#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "framework/Namespaces.h"

#include <functional>
#include <string>
#include <vector>

namespace Vantoru::Gui::Data {

/// A call authored as data: an object and the name of one of its described methods.
struct ActionEntry {
    /// Called when `_component` is empty.
    Handle<Object> _target;
    /// Takes the place of `_target` when set.
    Handle<Object> _component;
    std::string _method;
    /// Names kept for authoring tools; nothing reads them.
    std::vector<std::string> _candidates;
    /// Made by `Bind`; not authored.
    std::function<void()> _action;

    /// Empty before binding.
    const std::function<void()>& Action() const { return _action; }

    /// Looks the method up on the receiver's class; throws `ContentError` naming both when it has none.
    void Bind();

    void Fields(auto& field) {
        field("_target", _target);
        field("_component", _component);
        field("_method", _method);
        field("_candidates", _candidates);
    }
};

} // namespace Vantoru::Gui::Data
