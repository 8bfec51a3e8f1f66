/*
 * Writes a leaderboard row's name and count into its two texts.
 */
#include "gameplay/views/PlaceView.h"

#include "engine/content/Describe.h"
#include "engine/ui/graphics/Text.h"

namespace Vantoru::Pellworth {

ENGINE_DESCRIBE(PlaceView, Behaviour, "Vantoru.Pellworth.PlaceView") {
    type.Field("_nameText", &PlaceView::_nameText);
    type.Field("_countText", &PlaceView::_countText);
}

// The texts are checked separately, so a row lacking one still shows the other.
void PlaceView::RenewData(const std::string& name, int count) const {
    if (_nameText) {
        _nameText->SetText(name);
    }
    if (_countText) {
        _countText->SetText(std::to_string(count));
    }
}

} // namespace Vantoru::Pellworth
