#pragma once

#include "engine/ui/graphics/Text.h"
#include "framework/Namespaces.h"

namespace Vantoru::Gui::Controllers::Elements {

class ConnectingIcon;

/// The connecting indicator with its label.
class ConnectionElement : public Behaviour {
    ENGINE_TYPE(ConnectionElement);

public:
    /// Always sets the label; switches the indicator only when it is not yet as asked.
    void Show(bool show, const std::string& text);

private:
    Handle<Text> _label;
    Handle<ConnectingIcon> _connectingIcon;
};

} // namespace Vantoru::Gui::Controllers::Elements
