#pragma once

#include "gui/tabs/DialogTab.h"
#include "gui/tabs/TabCallbackEntry.h"

namespace Vantoru::Gui {

/// A dialog's strip of tabs: at most one is selected, and each runs its callback as it becomes the selected one.
/// A press on a tab's button selects that tab.
class DialogTabsManager : public Behaviour {
    ENGINE_TYPE(DialogTabsManager);

public:
    /// Selects the tab and runs its callback, whatever was selected before. Throws `std::out_of_range` for an index
    /// outside the strip; an entry without a tab is passed over quietly.
    void Init(int tabIndx);
    /// Selects the tab whose object this is, and refreshes the buttons. Anything else, or the selected tab again,
    /// only refreshes the buttons.
    void OnTabSelected(Handle<Object> selectedTabObj);

    /// −1 while none is.
    int SelectedTab() const { return _selectedTabIndx; }
    /// In strip order.
    std::vector<Handle<Controllers::Elements::DialogTab>> Tabs() const;
    /// Selects the tab of that object and deselects the others; nothing for an empty handle.
    void ArrangeTabs(Handle<SceneObject> selectedTab);

private:
    void WhenCreated() override;

    std::vector<Data::TabCallbackEntry> _tabCallbacks;
    int _selectedTabIndx = -1;
};

} // namespace Vantoru::Gui
