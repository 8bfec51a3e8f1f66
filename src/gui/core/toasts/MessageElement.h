#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Color.h"
#include "engine/ui/graphics/Text.h"
#include "framework/Namespaces.h"

namespace Vantoru::Gui::Controllers::Elements {

/// One toast line. Its animator has the triggers "show", "hide" and "quick_hide"; the hiding clips end by calling
/// `Kill`. At quality level 0 nothing is animated and the toast is simply destroyed.
class MessageElement : public Behaviour {
    ENGINE_TYPE(MessageElement);

public:
    /// Shows `text`, in `color` when given, for `time` seconds of real time.
    void Init(const std::string& text, float time, std::optional<Engine::Color> color);
    /// Leaves quickly; once only.
    void Hide();
    void Kill();

    bool IsHiding() const { return _isHiding; }

private:
    Handle<Text> _messageText;
    Handle<Animator> _animator;
    bool _isHiding = false;
};

} // namespace Vantoru::Gui::Controllers::Elements
