/*
 * Fills one cell of the level strip by switching on the state object that matches the given index
 * and writing the number to the labels.
 */
#include "screens/LevelToggle.h"

#include "engine/content/Describe.h"
#include "engine/ui/graphics/Text.h"

namespace Vantoru::Pellworth::Gui {

ENGINE_DESCRIBE(LevelToggle, Behaviour, "Vantoru.Pellworth.Gui.LevelToggle") {
    type.Field("states", &LevelToggle::states);
    type.Field("levelNum", &LevelToggle::levelNum);
}

void LevelToggle::Init(std::int64_t lvlNum, int state) {
    for (std::size_t i = 0; i < states.size(); ++i) {
        // Unset entries are skipped but keep their index. A state outside the list leaves no state
        // object active.
        if (states[i]) {
            states[i]->SetActive(static_cast<int>(i) == state);
        }
    }
    const std::string text = std::to_string(lvlNum);
    for (const Handle<Text> label : levelNum) {
        if (label) {
            label->SetText(text);
        }
    }
}

} // namespace Vantoru::Pellworth::Gui
