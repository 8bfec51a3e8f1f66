#pragma once

#include "gui/tabs/ActionEntry.h"

namespace Vantoru::Gui::Controllers::Elements {
class DialogTab;
}

namespace Vantoru::Gui::Data {

/// A tab of the strip with what runs when it becomes the selected one.
struct TabCallbackEntry {
    Handle<Controllers::Elements::DialogTab> Tab;
    ActionEntry _callback;

    const std::function<void()>& Callback() const { return _callback.Action(); }

    void Fields(auto& field) {
        field("Tab", Tab);
        field("_callback", _callback);
    }
};

} // namespace Vantoru::Gui::Data
