/*
 * Leads both button presses and `Init` through `OnTabSelected`, which refreshes the buttons,
 * switches the tabs' views and then runs the chosen entry's callback. Creation binds the callbacks
 * and subscribes to the buttons; an `Init` before that still selects, but finds no callback to
 * run. Tabs are recognised by the scene object they sit on.
 */
#include "gui/tabs/DialogTabsManager.h"

#include "engine/content/Describe.h"

namespace Vantoru::Gui {

using Controllers::Elements::DialogTab;

ENGINE_DESCRIBE(DialogTabsManager, Behaviour, "Vantoru.Gui.DialogTabsManager") {
    type.Field("_tabCallbacks", &DialogTabsManager::_tabCallbacks);
}

void DialogTabsManager::Init(int tabIndx) {
    if (tabIndx < 0 || static_cast<std::size_t>(tabIndx) >= _tabCallbacks.size()) {
        throw std::out_of_range(
            fmt::format("{} has no tab {}; it has {}", Owner().Name(), tabIndx, _tabCallbacks.size()));
    }
    // Forgetting the selection makes the callback run even for the tab that is selected.
    _selectedTabIndx = -1;
    const Handle<DialogTab> tab = _tabCallbacks[static_cast<std::size_t>(tabIndx)].Tab;
    if (tab) {
        OnTabSelected(Handle<Object>(&tab->Owner()));
    }
}

void DialogTabsManager::OnTabSelected(Handle<Object> selectedTabObj) {
    const Handle<SceneObject> selected = selectedTabObj.As<SceneObject>();
    int index = -1;
    for (std::size_t i = 0; i < _tabCallbacks.size(); ++i) {
        const Handle<DialogTab> tab = _tabCallbacks[i].Tab;
        if (!tab) {
            continue;
        }
        // An empty handle matches no tab, so the button of each enabled tab then becomes
        // pressable.
        const bool isSelected = selected && Handle<SceneObject>(&tab->Owner()) == selected;
        if (const Handle<Button> button = tab->GetButton()) {
            button->SetInteractable(!isSelected && tab->Enabled());
        }
        if (isSelected) {
            // Should two entries share an object, the later one wins.
            index = static_cast<int>(i);
        }
    }
    // An object that is none of the strip's tabs changes nothing but the buttons.
    if (index == _selectedTabIndx || index < 0) {
        // With tab 2 selected, passing its object again ends here, so its callback does not run
        // twice.
        return;
    }
    ArrangeTabs(selected);
    // Stored before the callback runs: the callback sees the new index, and one that selects this
    // same tab again returns early instead of recursing.
    _selectedTabIndx = index;
    if (const std::function<void()>& callback = _tabCallbacks[static_cast<std::size_t>(index)].Callback()) {
        callback();
    }
}

std::vector<Handle<DialogTab>> DialogTabsManager::Tabs() const {
    std::vector<Handle<DialogTab>> tabs;
    tabs.reserve(_tabCallbacks.size());
    for (const Data::TabCallbackEntry& entry : _tabCallbacks) {
        // Entries without a tab stay in as empty handles, so positions match the indices `Init`
        // takes.
        tabs.push_back(entry.Tab);
    }
    return tabs;
}

void DialogTabsManager::ArrangeTabs(Handle<SceneObject> selectedTab) {
    if (!selectedTab) {
        return;
    }
    for (const Data::TabCallbackEntry& entry : _tabCallbacks) {
        if (entry.Tab) {
            entry.Tab->SetSelected(Handle<SceneObject>(&entry.Tab->Owner()) == selectedTab);
        }
    }
}

void DialogTabsManager::WhenCreated() {
    for (Data::TabCallbackEntry& entry : _tabCallbacks) {
        // An entry that cannot be bound throws here, before any button is subscribed to.
        entry._callback.Bind();
    }
    for (const Data::TabCallbackEntry& entry : _tabCallbacks) {
        if (entry.Tab && entry.Tab->GetButton()) {
            const Handle<SceneObject> tabObject = &entry.Tab->Owner();
            // Tied to this manager because the handler uses `this`.
            entry.Tab->GetButton()->Clicked().Subscribe([this, tabObject] { OnTabSelected(tabObject); }).AddTo(*this);
        }
    }
}

} // namespace Vantoru::Gui
