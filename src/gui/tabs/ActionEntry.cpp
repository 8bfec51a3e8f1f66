#include "gui/tabs/ActionEntry.h"

#include "engine/content/TypeInfo.h"
#include "engine/core/Errors.h"

#include <fmt/format.h>

namespace Vantoru::Gui::Data {

void ActionEntry::Bind() {
    // An empty reference falls back to the target; a destroyed one does not.
    const Handle<Object> receiver = _component.Id() != ObjectId{} ? _component : _target;
    if (!receiver) {
        throw ContentError(fmt::format("A tab callback has no object to call \"{}\" on", _method));
    }
    const MethodInfo* method = receiver->Type().FindMethod(_method);
    if (!method) {
        throw ContentError(
            fmt::format("A tab callback names \"{}\", which {} does not have", _method, receiver->Type().FullName()));
    }
    _action = [receiver, method] { method->call(*receiver); };
}

} // namespace Vantoru::Gui::Data
