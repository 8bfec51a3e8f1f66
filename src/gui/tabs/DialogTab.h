#pragma once

#include "engine/ui/widgets/Button.h"
#include "framework/Namespaces.h"

namespace Vantoru::Gui::Controllers::Elements {

/// One tab of a dialog's strip: a button, a view for while it is selected and one for while it is not. A disabled
/// tab cannot be pressed and shows its unselected view desaturated.
class DialogTab : public Behaviour {
    ENGINE_TYPE(DialogTab);

public:
    Handle<Button> GetButton() const { return _button; }
    /// `Id()` is every object's engine identity, so the tab's own one has another name.
    const std::string& TabId() const { return _id; }

    virtual bool Selected() const { return _selected; }
    /// Shows the one view that fits.
    virtual void SetSelected(bool value);

    // The tab's own state, not the component's switch: `Behaviour::SetEnabled` still switches the component.

    virtual bool Enabled() const { return _enabled; }
    /// Off deselects the tab and desaturates its unselected view, on behalf of the tab; on takes that away again
    /// without selecting it.
    virtual void SetEnabled(bool value);

protected:
    std::string _id;
    Handle<Button> _button;
    Handle<SceneObject> _selectedView;
    Handle<SceneObject> _deselectedView;
    bool _selected = false;
    bool _enabled = true;
};

} // namespace Vantoru::Gui::Controllers::Elements
